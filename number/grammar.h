// The number grammar as tables: what each ASCII byte is; for each state and byte, the next
// state and what the byte adds to the number; and what each state means where the line ends.
// A new form of ASCII bytes starts here (CONTRIBUTING.md lists the other files it touches);
// what a character beyond ASCII stands for (a digit, white space) is the scanner's
// take_character().
#pragma once

#include <algorithm>  // std::none_of
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <tuple>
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
  // Between two pieces of a line that has gone the long way (from the first byte the tables
  // refused, through the UTF-8 decoder): the tables refuse every byte here, which sends the
  // next piece the long way too.
  beyond_ascii,
  rejected,  // not a number, whatever follows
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

// What a byte adds to the number, besides moving the scan to its next state.
enum class scan_action : std::uint8_t {
  refuse,  // nothing: the byte is not the grammar's here, and the scan stays where it is
  none,
  sign,            // the number's sign
  integer_digit,   // a digit before the point
  fraction_digit,  // a digit after it
  exponent_sign,   // the exponent's sign
  exponent_digit,  // a digit of the exponent
};

struct scan_step {
  scan_state next = scan_state::rejected;
  scan_action action = scan_action::refuse;
};

// What the number is when the line ends in a state: none where that is not a number.
enum class scan_result : std::uint8_t { none, decimal, infinity, nan };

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

// The grammar: the step for each state and byte class; every step not listed refuses the byte.
// A refused byte ends the scan, unless it begins a character beyond ASCII that the scanner
// reads the long way.
inline constexpr auto transitions = [] {
  using state = scan_state;
  using action = scan_action;
  constexpr auto states = static_cast<std::size_t>(state::count);
  constexpr auto classes = static_cast<std::size_t>(byte_class::count);
  std::array<std::array<scan_step, classes>, states> next{};
  // Filled row by row: g++ 12 leaves all rows but the first zero.
  for (std::size_t from = 0; from < states; ++from) {
    next[from].fill({static_cast<state>(from), action::refuse});
  }
  const auto on = [&](state from, byte_class cls, state to, action add = action::none) {
    next[static_cast<std::size_t>(from)][static_cast<std::size_t>(cls)] = {to, add};
  };
  using enum byte_class;
  // [white space] [sign]
  on(state::before, white_space, state::before);
  on(state::before, sign, state::sign, action::sign);
  for (const state start : {state::before, state::sign}) {
    // digits [. [digits]]  |  . digits
    on(start, digit, state::integer, action::integer_digit);
    on(start, point, state::lone_point);
    // inf | infinity | nan
    on(start, i, state::i);
    on(start, n, state::n);
  }
  // digits: digit { [_] digit }, in each of the three places they stand
  for (const auto& [digits, underscore_after, add] : {
           std::tuple{state::integer, state::integer_underscore, action::integer_digit},
           std::tuple{state::fraction, state::fraction_underscore, action::fraction_digit},
           std::tuple{state::exponent, state::exponent_underscore, action::exponent_digit},
       }) {
    on(digits, digit, digits, add);
    on(digits, underscore, underscore_after);
    on(underscore_after, digit, digits, add);
  }
  on(state::integer, point, state::point);
  on(state::lone_point, digit, state::fraction, action::fraction_digit);
  on(state::point, digit, state::fraction, action::fraction_digit);
  // [(e|E) [sign] digits]
  for (const state end_of_digits : {state::integer, state::point, state::fraction}) {
    on(end_of_digits, exponent_mark, state::exponent_mark);
    on(end_of_digits, white_space, state::after_decimal);
  }
  on(state::exponent_mark, sign, state::exponent_sign, action::exponent_sign);
  on(state::exponent_mark, digit, state::exponent, action::exponent_digit);
  on(state::exponent_sign, digit, state::exponent, action::exponent_digit);
  on(state::exponent, white_space, state::after_decimal);
  // The words, letter by letter after the first.
  const auto spell = [&](state first, std::initializer_list<std::pair<byte_class, state>> rest) {
    state from = first;
    for (const auto& [letter, to] : rest) {
      on(from, letter, to);
      from = to;
    }
  };
  spell(state::i, {{n, state::in},
                   {f, state::inf},
                   {i, state::infi},
                   {n, state::infin},
                   {i, state::infini},
                   {t, state::infinit},
                   {y, state::infinity}});
  spell(state::n, {{a, state::na}, {n, state::nan}});
  on(state::inf, white_space, state::after_infinity);
  on(state::infinity, white_space, state::after_infinity);
  on(state::nan, white_space, state::after_nan);
  // [white space]
  for (const state after : {state::after_decimal, state::after_infinity, state::after_nan}) {
    on(after, white_space, after);
  }
  return next;
}();

// The scanner counts on two rows refusing every byte: beyond_ascii's, which sends each piece
// of the line the long way, and rejected's, after which nothing is taken.
static_assert([] {
  for (const scan_state held : {scan_state::beyond_ascii, scan_state::rejected}) {
    for (const scan_step step : transitions[static_cast<std::size_t>(held)]) {
      if (step.action != scan_action::refuse) return false;
    }
  }
  return true;
}());

// Where the line may end: after the digits, a whole word, or the white space after them.
inline constexpr auto results = [] {
  std::array<scan_result, static_cast<std::size_t>(scan_state::count)> result{};
  const auto at = [&](scan_state state, scan_result what) {
    result[static_cast<std::size_t>(state)] = what;
  };
  for (const scan_state end : {scan_state::integer, scan_state::point, scan_state::fraction,
                               scan_state::exponent, scan_state::after_decimal}) {
    at(end, scan_result::decimal);
  }
  for (const scan_state end : {scan_state::inf, scan_state::infinity, scan_state::after_infinity}) {
    at(end, scan_result::infinity);
  }
  at(scan_state::nan, scan_result::nan);
  at(scan_state::after_nan, scan_result::nan);
  return result;
}();

constexpr scan_step step_after(scan_state now, byte_class cls) {
  return transitions[static_cast<std::size_t>(now)][static_cast<std::size_t>(cls)];
}

constexpr scan_result result_at(scan_state end) { return results[static_cast<std::size_t>(end)]; }

// Whether each state is reached only by texts that hold a digit, or only by texts without
// one: derived from the transitions, so that it always agrees with them.
struct digit_reach {
  bool with_digit = false;
  bool without_digit = false;
};
inline constexpr auto digit_reaches = [] {
  constexpr auto states = static_cast<std::size_t>(scan_state::count);
  std::array<digit_reach, states> reach{};
  reach[static_cast<std::size_t>(scan_state::before)].without_digit = true;
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t from = 0; from < states; ++from) {
      for (const scan_step step : transitions[from]) {
        if (step.action == scan_action::refuse) continue;
        const bool digit = step.action == scan_action::integer_digit ||
                           step.action == scan_action::fraction_digit ||
                           step.action == scan_action::exponent_digit;
        digit_reach& to = reach[static_cast<std::size_t>(step.next)];
        const bool with = reach[from].with_digit || (digit && reach[from].without_digit);
        const bool without = !digit && reach[from].without_digit;
        grew = grew || (with && !to.with_digit) || (without && !to.without_digit);
        to.with_digit = to.with_digit || with;
        to.without_digit = to.without_digit || without;
      }
    }
  }
  return reach;
}();
static_assert(std::none_of(digit_reaches.begin(), digit_reaches.end(),
                           [](digit_reach r) { return r.with_digit && r.without_digit; }),
              "a state must tell whether a digit came before it");

// Whether the bytes that led to a state hold a digit.
constexpr bool follows_a_digit(scan_state state) {
  return digit_reaches[static_cast<std::size_t>(state)].with_digit;
}

}  // namespace bmi
