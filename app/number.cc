// The number grammar as a scanner over bytes, then the conversion of what decides the double.
#include "app/number.h"

#include <algorithm>
#include <bit>
#include <charconv>  // std::from_chars, std::to_chars: correctly rounded, locale-free
#include <cmath>
#include <cstring>  // std::memcpy
#include <limits>
#include <utility>  // std::pair

namespace bmi {

namespace {

using state = number_scanner::state;

// What a byte is to the grammar.
enum class byte_class : std::uint8_t {
  digit,
  point,
  sign,
  exponent_mark,
  underscore,
  white_space,
  i,
  n,
  f,
  t,
  y,
  a,  // the letters of infinity and nan, in either case
  other,
  count
};

constexpr auto byte_classes = [] {
  std::array<byte_class, 256> classes{};
  classes.fill(byte_class::other);
  for (char c = '0'; c <= '9'; ++c) classes[static_cast<unsigned char>(c)] = byte_class::digit;
  const auto set = [&](std::string_view bytes, byte_class cls) {
    for (const char c : bytes) classes[static_cast<unsigned char>(c)] = cls;
  };
  set(".", byte_class::point);
  set("+-", byte_class::sign);
  set("eE", byte_class::exponent_mark);
  set("_", byte_class::underscore);
  set(" \t\n\v\f\r", byte_class::white_space);
  set("iI", byte_class::i);
  set("nN", byte_class::n);
  set("fF", byte_class::f);
  set("tT", byte_class::t);
  set("yY", byte_class::y);
  set("aA", byte_class::a);
  return classes;
}();

// The grammar: the state after each state and byte class; every step not listed rejects.
constexpr auto transitions = [] {
  constexpr auto states = static_cast<std::size_t>(state::count);
  constexpr auto classes = static_cast<std::size_t>(byte_class::count);
  std::array<std::array<state, classes>, states> next{};
  for (auto& row : next) row.fill(state::rejected);
  const auto on = [&](state from, byte_class cls, state to) {
    next[static_cast<std::size_t>(from)][static_cast<std::size_t>(cls)] = to;
  };
  using enum byte_class;
  // [white space] [sign]
  on(state::before, white_space, state::before);
  on(state::before, sign, state::sign);
  for (const state start : {state::before, state::sign}) {
    // digits [. [digits]]  |  . digits
    on(start, digit, state::integer);
    on(start, point, state::lone_point);
    // inf | infinity | nan
    on(start, i, state::i);
    on(start, n, state::n);
  }
  // digits: digit { [_] digit }, in each of the three places they stand
  for (const auto& [digits, underscore_after] : {
           std::pair{state::integer, state::integer_underscore},
           std::pair{state::fraction, state::fraction_underscore},
           std::pair{state::exponent, state::exponent_underscore},
       }) {
    on(digits, digit, digits);
    on(digits, underscore, underscore_after);
    on(underscore_after, digit, digits);
  }
  on(state::integer, point, state::point);
  on(state::lone_point, digit, state::fraction);
  on(state::point, digit, state::fraction);
  // [(e|E) [sign] digits]
  for (const state end_of_digits : {state::integer, state::point, state::fraction}) {
    on(end_of_digits, exponent_mark, state::exponent_mark);
    on(end_of_digits, white_space, state::after_decimal);
  }
  on(state::exponent_mark, sign, state::exponent_sign);
  on(state::exponent_mark, digit, state::exponent);
  on(state::exponent_sign, digit, state::exponent);
  on(state::exponent, white_space, state::after_decimal);
  // The words, letter by letter.
  on(state::i, n, state::in);
  on(state::in, f, state::inf);
  on(state::inf, i, state::infi);
  on(state::infi, n, state::infin);
  on(state::infin, i, state::infini);
  on(state::infini, t, state::infinit);
  on(state::infinit, y, state::infinity);
  on(state::n, a, state::na);
  on(state::na, n, state::nan);
  on(state::inf, white_space, state::after_infinity);
  on(state::infinity, white_space, state::after_infinity);
  on(state::nan, white_space, state::after_nan);
  // [white space]
  for (const state after : {state::after_decimal, state::after_infinity, state::after_nan}) {
    on(after, white_space, after);
  }
  return next;
}();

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
  if (seen_ < typed_.size()) {
    bytes.copy(typed_.data() + seen_, typed_.size() - static_cast<std::size_t>(seen_));
  }
  seen_ += bytes.size();
  // The loop works on copies: a store of a digit character may alias any member, which would
  // make the compiler reload every one of them after it.
  state now = state_;
  digits_so_far digits = digits_so_far_;
  for (const char c : bytes) {
    const byte_class cls = byte_classes[static_cast<unsigned char>(c)];
    now = transitions[static_cast<std::size_t>(now)][static_cast<std::size_t>(cls)];
    if (cls == byte_class::digit) {
      if (now == state::exponent) {
        exponent_ = std::min(exponent_ * 10 + (c - '0'), exponent_limit);
      } else {
        take_digit(digits, c, now == state::fraction);
      }
    } else if (cls == byte_class::sign) {
      (now == state::sign ? negative_ : exponent_negative_) = c == '-';
    } else if (now == state::rejected) {
      break;
    }
  }
  state_ = now;
  digits_so_far_ = digits;
}

void number_scanner::take_digit(digits_so_far& digits, char c, bool in_fraction) {
  if (digits.count == 0 && c == '0') {  // a leading zero only moves the point
    digits.point -= in_fraction;
    return;
  }
  digits.point += !in_fraction;
  if (digits.count < 19) {
    digits.leading = digits.leading * 10 + static_cast<std::uint64_t>(c - '0');
  } else if (digits.count == kept_digits) {
    digits.dropped = digits.dropped || c != '0';
    return;
  } else {
    rest_[digits.count - 19] = c;
  }
  ++digits.count;
}

std::optional<double> number_scanner::finish() const {
  double magnitude = 0;
  switch (state_) {
    case state::integer:
    case state::point:
    case state::fraction:
    case state::exponent:
    case state::after_decimal:
      magnitude = decimal_value();
      break;
    case state::inf:
    case state::infinity:
    case state::after_infinity:
      magnitude = std::numeric_limits<double>::infinity();
      break;
    case state::nan:
    case state::after_nan:
      magnitude = std::numeric_limits<double>::quiet_NaN();
      break;
    default:
      return std::nullopt;
  }
  return negative_ ? -magnitude : magnitude;
}

// The magnitude: the digits kept, a final 1 standing for any nonzero digit dropped after them,
// and the combined exponent; no rounding happens before the one conversion.
double number_scanner::decimal_value() const {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const auto& [count, point_so_far, leading, dropped] = digits_so_far_;
  if (count == 0) return 0;
  // The value lies in [10^(point - 1), 10^point).
  const std::int64_t point = point_so_far + (exponent_negative_ ? -exponent_ : exponent_);
  if (point > 310) return inf;
  if (point < -330) return 0;
  const auto scale = point - static_cast<std::int64_t>(count);  // value = integer * 10^scale
  if (count <= 19 && leading <= largest_exact_integer && scale >= -22 && scale <= 22) {
    // Both operands exact, so the one rounding of * or / is the correct one.
    const auto integer = static_cast<double>(leading);
    const double power = exact_powers[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
    return scale < 0 ? integer / power : integer * power;
  }
  std::array<char, kept_digits + 32> text;
  char* end = std::to_chars(text.data(), text.data() + text.size(), leading).ptr;
  if (count > 19) end = std::copy_n(rest_.data(), count - 19, end);
  if (dropped) *end++ = '1';
  *end++ = 'e';
  end = std::to_chars(end, text.data() + text.size(), scale - (dropped ? 1 : 0)).ptr;
  double value = 0;
  if (std::from_chars(text.data(), end, value).ec == std::errc::result_out_of_range) {
    return point > 0 ? inf : 0;  // from_chars leaves value alone out of range
  }
  return value;
}

namespace {

// Eight bytes as one integer, the first in the lowest byte, whatever the machine's byte order.
std::uint64_t eight_bytes(const char* bytes) {
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, bytes, sizeof word);
  } else {
    for (int i = 0; i < 8; ++i) {
      word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
  }
  return word;
}

constexpr std::uint64_t each_byte(std::uint8_t byte) {
  return std::uint64_t{0x0101010101010101} * byte;
}

// How many of the eight bytes, from the first, are digits. In each byte the high bit of
// byte + 0x46 or of byte - 0x30 is set exactly when it is no digit; a carry or borrow from
// that byte can upset only the bytes after it.
int leading_digits(std::uint64_t word) {
  const std::uint64_t non_digits =
      ((word + each_byte(0x46)) | (word - each_byte('0'))) & each_byte(0x80);
  return non_digits == 0 ? 8 : std::countr_zero(non_digits) / 8;
}

// The value of the first count digits of word, 0 < count < 8: moved up so that zeros take the
// places before them, then combined in pairs, fours and eights (as fast_float does).
std::uint64_t digits_value(std::uint64_t word, int count) {
  std::uint64_t digits = (word - each_byte('0')) << (8 * (8 - count));
  digits = digits * 10 + (digits >> 8);
  constexpr std::uint64_t pairs = 0x000000FF000000FF;
  digits = ((digits & pairs) * (100 + (1000000ULL << 32)) +
            ((digits >> 16) & pairs) * (1 + (10000ULL << 32))) >>
           32;
  return digits & 0xFFFFFFFF;
}

}  // namespace

std::optional<short_decimal> parse_short_decimal(std::string_view bytes) {
  // One word holds the form taken here; fewer bytes at hand are padded with NULs.
  std::array<char, 8> padded{};
  if (bytes.size() < padded.size()) bytes.copy(padded.data(), padded.size());
  const char* text = bytes.size() < padded.size() ? padded.data() : bytes.data();
  std::uint64_t word = eight_bytes(text);
  const int whole_digits = leading_digits(word);
  int fraction_digits = 0;
  auto length = static_cast<std::size_t>(whole_digits);
  if (whole_digits < 8 && text[whole_digits] == '.') {
    // The fraction's digits move down over the point, next to the integer's.
    const int whole_bits = 8 * whole_digits;  // at most 56
    const std::uint64_t whole_part = (std::uint64_t{1} << whole_bits) - 1;
    word = (word & whole_part) | ((word >> 8) & ~whole_part);
    fraction_digits = leading_digits(word >> whole_bits);
    length += 1 + static_cast<std::size_t>(fraction_digits);
  }
  const int digits = whole_digits + fraction_digits;
  if (digits == 0 || digits == 8) return std::nullopt;  // eight digits: more may follow
  // Both operands exact (under 10^7), so the one rounding of the division is the correct one.
  return short_decimal{static_cast<double>(digits_value(word, digits)) /
                           exact_powers[static_cast<std::size_t>(fraction_digits)],
                       length};
}

std::optional<double> parse_number(std::string_view line) {
  if (const auto number = parse_short_decimal(line); number && number->length == line.size()) {
    return number->value;
  }
  number_scanner scanner;
  scanner.feed(line);
  return scanner.finish();
}

}  // namespace bmi
