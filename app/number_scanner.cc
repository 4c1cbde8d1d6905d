// The grammar's table run over bytes as they arrive, keeping only what decides the double.
#include <limits>

#include "app/number.h"

namespace bmi {

namespace {

constexpr std::int64_t exponent_limit = 100'000'000'000'000'000;  // 10^17

}  // namespace

void number_scanner::feed(std::string_view bytes) {
  if (seen_ < typed_.size()) {
    bytes.copy(typed_.data() + seen_, typed_.size() - static_cast<std::size_t>(seen_));
  }
  seen_ += bytes.size();
  // The loop works on copies: a store of a digit character may alias any member, which would
  // make the compiler reload every one of them after it.
  scan_state now = state_;
  kept_decimal digits = digits_;
  for (const char c : bytes) {
    const byte_class cls = byte_classes[static_cast<unsigned char>(c)];
    now = next_state(now, cls);
    if (cls == byte_class::digit) {
      if (now == scan_state::exponent) {
        exponent_ = std::min(exponent_ * 10 + (c - '0'), exponent_limit);
      } else {
        take_digit(digits, c, now == scan_state::fraction);
      }
    } else if (cls == byte_class::sign) {
      (now == scan_state::sign ? negative_ : exponent_negative_) = c == '-';
    } else if (now == scan_state::rejected) {
      break;
    }
  }
  state_ = now;
  digits_ = digits;
}

void number_scanner::take_digit(kept_decimal& digits, char c, bool in_fraction) {
  if (digits.count == 0 && c == '0') {  // a leading zero only moves the point
    digits.point -= in_fraction;
    return;
  }
  digits.point += !in_fraction;
  if (digits.count < uint64_digits) {
    digits.leading = digits.leading * 10 + static_cast<std::uint64_t>(c - '0');
  } else if (digits.count == kept_digits) {
    digits.dropped = digits.dropped || c != '0';
    return;
  } else {
    rest_[digits.count - uint64_digits] = c;
  }
  ++digits.count;
}

std::optional<double> number_scanner::finish() const {
  double magnitude = 0;
  switch (state_) {
    case scan_state::integer:
    case scan_state::point:
    case scan_state::fraction:
    case scan_state::exponent:
    case scan_state::after_decimal: {
      const std::size_t rest = digits_.count > uint64_digits ? digits_.count - uint64_digits : 0;
      magnitude =
          to_double(digits_, {rest_.data(), rest}, exponent_negative_ ? -exponent_ : exponent_);
      break;
    }
    case scan_state::inf:
    case scan_state::infinity:
    case scan_state::after_infinity:
      magnitude = std::numeric_limits<double>::infinity();
      break;
    case scan_state::nan:
    case scan_state::after_nan:
      magnitude = std::numeric_limits<double>::quiet_NaN();
      break;
    default:
      return std::nullopt;
  }
  return negative_ ? -magnitude : magnitude;
}

}  // namespace bmi
