// Exact comparisons of a decimal with the midpoints between doubles, on natural numbers of any
// size: nothing of a conversion library.
#include "tests/testing/nearest_double.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace bmi::reference {
namespace {

// A natural number in base 2^32, least significant limb first, with no leading zero limb: zero
// has none.
using natural = std::vector<std::uint32_t>;

// The bits of infinity, above those of every finite double.
constexpr std::uint64_t infinity_bits = 0x7ff0000000000000;

void multiply_add(natural& n, std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : n) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) n.push_back(static_cast<std::uint32_t>(carry));
}

// n * base^count, for base 2 or 10.
void multiply_by_power(natural& n, std::uint32_t base, std::int64_t count) {
  const std::int64_t most_at_once = base == 2 ? 31 : 9;  // 2^31 and 10^9 fit a limb
  for (; count > 0; count -= most_at_once) {
    std::uint32_t factor = 1;
    for (std::int64_t i = 0; i < std::min(count, most_at_once); ++i) factor *= base;
    multiply_add(n, factor, 0);
  }
}

int compare(const natural& a, const natural& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// A decimal's magnitude: digits * 10^power.
struct decimal_value {
  natural digits;
  std::int64_t power = 0;
  std::int64_t significant = 0;  // digits from the first nonzero one
};

decimal_value parse(std::string_view text) {
  decimal_value value;
  std::size_t at = text.find_first_not_of("+-");
  bool in_fraction = false;
  for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
    if (text[at] == '.') {
      in_fraction = true;
      continue;
    }
    value.power -= in_fraction;
    if (value.digits.empty() && text[at] == '0') continue;
    multiply_add(value.digits, 10, static_cast<std::uint32_t>(text[at] - '0'));
    ++value.significant;
  }
  if (at < text.size()) {
    const bool negative = text[at + 1] == '-';
    std::int64_t exponent = 0;
    for (const char digit : text.substr(text.find_first_not_of("+-", at + 1))) {
      exponent = std::min<std::int64_t>(exponent * 10 + (digit - '0'), 1'000'000'000);
    }
    value.power += negative ? -exponent : exponent;
  }
  return value;
}

// Whether the decimal rounds to the double with these bits or to one below it: it is under the
// midpoint between that double and the next one up, or at it and that double's significand is
// even. The largest bits, those of infinity, take everything.
bool rounds_at_most_to(const decimal_value& value, std::uint64_t bits) {
  if (bits >= infinity_bits) return true;
  // The midpoint is (2 m + 1) * 2^(e - 1), for the double m * 2^e.
  const std::uint64_t field = bits >> 52;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = field == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  const std::int64_t two_power = static_cast<std::int64_t>(field == 0 ? 1 : field) - 1075 - 1;
  natural left = value.digits;
  natural right{static_cast<std::uint32_t>(2 * m + 1),
                static_cast<std::uint32_t>((2 * m + 1) >> 32)};
  if (right.back() == 0) right.pop_back();
  multiply_by_power(value.power >= 0 ? left : right, 10, std::abs(value.power));
  multiply_by_power(two_power >= 0 ? right : left, 2, std::abs(two_power));
  const int order = compare(left, right);
  return order < 0 || (order == 0 && bits % 2 == 0);
}

}  // namespace

double nearest_double(std::string_view decimal, double guess) {
  const bool negative = decimal.find('-') < decimal.find_first_not_of("+-");
  const decimal_value value = parse(decimal);
  double nearest = 0;
  // Far out of range, the answer needs no arithmetic: under 10^-326, below half the smallest
  // double; from 10^310, beyond the largest.
  const std::int64_t order = value.significant + value.power;  // the value is below 10^order
  if (value.digits.empty() || order < -325) {
    nearest = 0;
  } else if (order > 310) {
    nearest = std::numeric_limits<double>::infinity();
  } else {
    const auto guessed = std::bit_cast<std::uint64_t>(std::fabs(guess));
    if (rounds_at_most_to(value, guessed) &&
        (guessed == 0 || !rounds_at_most_to(value, guessed - 1))) {
      return guess;
    }
    // The least bits that the decimal rounds at most to.
    std::uint64_t low = 0;
    std::uint64_t high = infinity_bits;
    while (low < high) {
      const std::uint64_t middle = low + (high - low) / 2;
      if (rounds_at_most_to(value, middle)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    nearest = std::bit_cast<double>(low);
  }
  return negative ? -nearest : nearest;
}

}  // namespace bmi::reference
