// The number grammar as a table: what each byte is, and the state after each state and byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>  // std::pair

namespace bmi {

// Where a scan stands after the bytes so far, one state for each step of the grammar.
enum class scan_state : std::uint8_t {
  before,              // white space before the number
  sign,                // + or -
  integer,             // a digit of the integer part
  integer_underscore,  // an underscore there
  lone_point,          // a point with no digit before it
  point,               // a point after digits
  fraction,            // a digit of the fraction
  fraction_underscore,
  exponent_mark,  // e or E
  exponent_sign,
  exponent,
  exponent_underscore,
  after_decimal,  // white space after the number
  // The letters of infinity and nan so far, and white space after a whole word.
  i,
  in,
  inf,
  infi,
  infin,
  infini,
  infinit,
  infinity,
  after_infinity,
  n,
  na,
  nan,
  after_nan,
  rejected,
  count
};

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

inline constexpr auto byte_classes = [] {
  std::array<byte_class, 256> classes{};
  classes.fill(byte_class::other);
  using enum byte_class;
  for (const auto& [bytes, cls] : {
           std::pair<std::string_view, byte_class>{"0123456789", digit},
           {".", point},
           {"+-", sign},
           {"eE", exponent_mark},
           {"_", underscore},
           {" \t\n\v\f\r", white_space},
           {"iI", i},
           {"nN", n},
           {"fF", f},
           {"tT", t},
           {"yY", y},
           {"aA", a},
       }) {
    for (const char c : bytes) classes[static_cast<unsigned char>(c)] = cls;
  }
  return classes;
}();

// The grammar: the state after each state and byte class; every step not listed rejects.
inline constexpr auto transitions = [] {
  using state = scan_state;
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

constexpr scan_state next_state(scan_state now, byte_class cls) {
  return transitions[static_cast<std::size_t>(now)][static_cast<std::size_t>(cls)];
}

}  // namespace bmi
