// Whether a character lies in one of Unicode's tables of ranges.
#pragma once

#include <algorithm>

namespace bmi {

// Whether c lies in one of ranges, each {first, last}, ascending and apart.
template <class range_table>
constexpr bool in_ranges(const range_table& ranges, char32_t c) {
  const auto after =
      std::upper_bound(ranges.begin(), ranges.end(), c,
                       [](char32_t code, const auto& range) { return code < range[0]; });
  return after != ranges.begin() && c <= after[-1][1];
}

}  // namespace bmi
