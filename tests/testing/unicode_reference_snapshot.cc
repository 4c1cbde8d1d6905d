// Unicode as the snapshot of ICU's answers has it, for builds without ICU.
#include <algorithm>

#include "tests/testing/unicode_reference.h"
#include "tests/testing/unicode_snapshot.h"

namespace bmi::reference {

// The snapshot is of the tables' version: it knows every code point as they do.
bool known(char32_t) { return true; }

std::optional<char32_t> digit_zero(char32_t c) {
  for (const char32_t zero : snapshot::digit_zeros) {
    // Runs may touch: U+1D7D7 is 9 past U+1D7CE and belongs to it, while U+1D7D8 is 10 past and is
    // left to the next zero.
    if (c >= zero && c - zero < 10) return zero;
  }
  return std::nullopt;
}

std::vector<char32_t> digit_zeros() {
  return {snapshot::digit_zeros.begin(), snapshot::digit_zeros.end()};
}

bool is_white_space(char32_t c) {
  // The view ends before its literal's terminating null, so U+0000 is not found.
  return snapshot::white_space.find(c) != std::u32string_view::npos;
}

std::u32string white_space() { return std::u32string{snapshot::white_space}; }

std::string utf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t c : text) bytes += snapshot::utf8(c);
  return bytes;
}

}  // namespace bmi::reference
