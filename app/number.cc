// The number grammar as a scanner over bytes, then the conversion of what decides the double.
#include "app/number.h"

#include <algorithm>
#include <charconv>  // std::from_chars, std::to_chars: correctly rounded, locale-free
#include <cmath>
#include <limits>

namespace bmi {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_white_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool is_sign(char c) { return c == '+' || c == '-'; }

bool is_exponent_mark(char c) { return c == 'e' || c == 'E'; }

constexpr std::int64_t exponent_limit = 100'000'000'000'000'000;  // 10^17

// 10^0 to 10^22: the powers of ten that a double holds exactly.
constexpr auto exact_powers = [] {
  std::array<double, 23> powers{};
  double power = 1;
  for (double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

constexpr std::uint64_t largest_exact_integer = std::uint64_t{1} << 53;

}  // namespace

void number_scanner::feed(std::string_view bytes) {
  const std::size_t kept = std::min<std::uint64_t>(seen_, typed_.size());
  bytes.copy(typed_.data() + kept, typed_.size() - kept);
  seen_ += bytes.size();
  for (const char c : bytes) {
    if (rejected()) return;
    step(c);
  }
}

void number_scanner::step(char c) {
  const auto digit = [&](state next, bool in_fraction) {
    state_ = next;
    if (count_ == 0 && c == '0') {  // a leading zero only moves the point
      if (in_fraction) --point_;
      return;
    }
    if (!in_fraction) ++point_;
    if (count_ == kept_digits) {
      dropped_ = dropped_ || c != '0';
      return;
    }
    if (count_ < 19) leading_ = leading_ * 10 + static_cast<std::uint64_t>(c - '0');
    digits_[count_++] = c;
  };
  switch (state_) {
    case state::before:
      if (is_white_space(c)) return;
      if (is_sign(c)) {
        negative_ = c == '-';
        state_ = state::sign;
        return;
      }
      [[fallthrough]];
    case state::sign:
      if (is_digit(c)) return digit(state::integer, false);
      if (c == '.') {
        state_ = state::lone_point;
        return;
      }
      return take_word_letter(c);
    case state::integer:
      if (is_digit(c)) return digit(state::integer, false);
      if (c == '_') {
        state_ = state::integer_underscore;
        return;
      }
      if (c == '.') {
        state_ = state::point;
        return;
      }
      break;
    case state::integer_underscore:
      if (is_digit(c)) return digit(state::integer, false);
      state_ = state::rejected;
      return;
    case state::lone_point:
      if (is_digit(c)) return digit(state::fraction, true);
      state_ = state::rejected;
      return;
    case state::point:
      if (is_digit(c)) return digit(state::fraction, true);
      break;
    case state::fraction:
      if (is_digit(c)) return digit(state::fraction, true);
      if (c == '_') {
        state_ = state::fraction_underscore;
        return;
      }
      break;
    case state::fraction_underscore:
      if (is_digit(c)) return digit(state::fraction, true);
      state_ = state::rejected;
      return;
    case state::exponent_mark:
      if (is_sign(c)) {
        exponent_negative_ = c == '-';
        state_ = state::exponent_sign;
        return;
      }
      [[fallthrough]];
    case state::exponent_sign:
    case state::exponent_underscore:
      if (!is_digit(c)) {
        state_ = state::rejected;
        return;
      }
      state_ = state::exponent;
      [[fallthrough]];
    case state::exponent:
      if (is_digit(c)) {
        exponent_ = std::min(exponent_ * 10 + (c - '0'), exponent_limit);
      } else if (c == '_') {
        state_ = state::exponent_underscore;
      } else {
        state_ = is_white_space(c) ? state::after : state::rejected;
      }
      return;
    case state::word:
      if (is_white_space(c)) {
        state_ = word_value() ? state::after : state::rejected;
        return;
      }
      return take_word_letter(c);
    case state::after:
      if (!is_white_space(c)) state_ = state::rejected;
      return;
    case state::rejected:
      return;
  }
  // After digits, or a point that follows digits: an exponent, the end of the number, or nothing.
  if (is_exponent_mark(c)) {
    state_ = state::exponent_mark;
  } else {
    state_ = is_white_space(c) ? state::after : state::rejected;
  }
}

// A letter of inf, infinity or nan, in any case.
void number_scanner::take_word_letter(char c) {
  const char lower = static_cast<char>(c | 0x20);
  const std::string_view word = word_size_ > 0 && word_[0] == 'n' ? "nan" : "infinity";
  const bool fits = lower >= 'a' && lower <= 'z' && word_size_ < word.size() &&
                    (word[word_size_] == lower || (word_size_ == 0 && lower == 'n'));
  if (!fits) {
    state_ = state::rejected;
    return;
  }
  word_[word_size_++] = lower;
  state_ = state::word;
}

std::optional<double> number_scanner::word_value() const {
  const std::string_view word{word_.data(), word_size_};
  double value = 0;
  if (word == "inf" || word == "infinity") {
    value = std::numeric_limits<double>::infinity();
  } else if (word == "nan") {
    value = std::numeric_limits<double>::quiet_NaN();
  } else {
    return std::nullopt;
  }
  return negative_ ? -value : value;
}

std::optional<double> number_scanner::finish() const {
  switch (state_) {
    case state::integer:
    case state::point:
    case state::fraction:
    case state::exponent:
      break;
    case state::word:
      return word_value();
    case state::after:
      if (word_size_ > 0) return word_value();
      break;
    default:
      return std::nullopt;
  }
  const double value = decimal_value();
  return negative_ ? -value : value;
}

// The magnitude: the digits kept, a final 1 standing for any nonzero digit dropped after them,
// and the combined exponent; no rounding happens before the one conversion.
double number_scanner::decimal_value() const {
  constexpr double inf = std::numeric_limits<double>::infinity();
  if (count_ == 0) return 0;
  // The value lies in [10^(point - 1), 10^point).
  const std::int64_t point = point_ + (exponent_negative_ ? -exponent_ : exponent_);
  if (point > 310) return inf;
  if (point < -330) return 0;
  const auto scale = point - static_cast<std::int64_t>(count_);  // value = integer * 10^scale
  if (count_ <= 19 && leading_ <= largest_exact_integer && scale >= -22 && scale <= 22) {
    // Both operands exact, so the one rounding of * or / is the correct one.
    const auto integer = static_cast<double>(leading_);
    const double power = exact_powers[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
    return scale < 0 ? integer / power : integer * power;
  }
  std::array<char, kept_digits + 32> text;
  char* end = std::copy_n(digits_.data(), count_, text.data());
  if (dropped_) *end++ = '1';
  *end++ = 'e';
  end = std::to_chars(end, text.data() + text.size(), scale - (dropped_ ? 1 : 0)).ptr;
  double value = 0;
  if (std::from_chars(text.data(), end, value).ec == std::errc::result_out_of_range) {
    return point > 0 ? inf : 0;  // from_chars leaves value alone out of range
  }
  return value;
}

std::optional<double> parse_number(std::string_view line) {
  number_scanner scanner;
  scanner.feed(line);
  return scanner.finish();
}

}  // namespace bmi
