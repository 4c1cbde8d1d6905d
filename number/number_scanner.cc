// The grammar's tables run over bytes as they arrive, keeping only what decides the double.
#include "number/number_scanner.h"

#include <limits>

#include "number/number_characters.h"

namespace bmi {

inline bool number_scanner::step(char c, byte_class cls) {
  const auto [next, action] = step_after(state_, cls);
  if (action == scan_action::refuse) return false;
  state_ = next;
  switch (action) {
    case scan_action::refuse:  // returned above
    case scan_action::none:
      break;
    case scan_action::sign:
      negative_ = c == '-';
      break;
    case scan_action::integer_digit:
    case scan_action::fraction_digit:
      decimal_.add(c, action == scan_action::fraction_digit);
      break;
    case scan_action::exponent_sign:
      decimal_.set_exponent_sign(c);
      break;
    case scan_action::exponent_digit:
      decimal_.add_exponent_digit(c);
      break;
  }
  return true;
}

void number_scanner::feed(std::string_view bytes) {
  // ASCII runs through the tables alone. The first byte they refuse, and all after it, go the
  // long way: through the UTF-8 decoder, a character at a time, where an ASCII byte is refused
  // as the tables refuse it, and only a character beyond ASCII can be taken. Once the line is
  // rejected, or between two pieces of the long way, the tables refuse every byte (grammar.h
  // asserts it), so each piece goes there at once.
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (!step(bytes[at], byte_classes[static_cast<unsigned char>(bytes[at])])) {
      return feed_beyond_ascii(bytes.substr(at));
    }
  }
}

// Out of line: inlined, it takes registers from the ASCII loop above and slows it.
[[gnu::noinline]] void number_scanner::feed_beyond_ascii(std::string_view bytes) {
  if (state_ == scan_state::rejected) return;  // nothing more is read, nor held
  if (state_ == scan_state::beyond_ascii) {
    state_ = held_state_;  // the scan's own state, held between pieces of the long way
  } else if (follows_a_digit(state_)) {
    // step() records no numbering system, to keep the ASCII loop lean: the digits that the
    // tables took were ASCII ones.
    digit_zero_ = U'0';
  }
  for (const char c : bytes) {
    const auto character = decoder_.take(static_cast<unsigned char>(c));
    if (character && !take_character(*character)) {
      state_ = scan_state::rejected;
      return;
    }
  }
  held_state_ = state_;  // held again, so that the next piece comes the long way too
  state_ = scan_state::beyond_ascii;
}

bool number_scanner::take_character(char32_t c) {
  if (c < 0x80) {
    const auto cls = byte_classes[c];
    if (cls == byte_class::digit) {
      if (!fits_numbering_system(U'0')) return false;
      digit_zero_ = U'0';
    }
    return step(static_cast<char>(c), cls);
  }
  if (is_white_space(c)) return step(' ', byte_class::white_space);
  if (c == arabic_decimal_separator) {
    // Before any digit, it binds those that follow to the Arabic digits.
    if (!digit_zero_) {
      arabic_point_first_ = true;
    } else if (!has_arabic_decimal_separator(*digit_zero_)) {
      return false;
    }
    return step('.', byte_class::point);
  }
  const auto zero = digit_zero(c);
  if (!zero || !fits_numbering_system(*zero)) return false;
  digit_zero_ = zero;
  // Handed on as its ASCII digit, so that the value is that of the same number in ASCII.
  return step(static_cast<char>('0' + (c - *zero)), byte_class::digit);
}

bool number_scanner::fits_numbering_system(char32_t zero) const {
  if (digit_zero_) return *digit_zero_ == zero;
  return !arabic_point_first_ || has_arabic_decimal_separator(zero);
}

std::optional<double> number_scanner::finish() const {
  scan_state end = state_;
  if (end == scan_state::beyond_ascii) {
    if (decoder_.in_character()) return std::nullopt;  // the line ends inside a character
    end = held_state_;
  }
  double magnitude = 0;
  switch (result_at(end)) {
    case scan_result::none:
      return std::nullopt;
    case scan_result::decimal:
      magnitude = to_double(decimal_);
      break;
    case scan_result::infinity:
      magnitude = std::numeric_limits<double>::infinity();
      break;
    case scan_result::nan:
      magnitude = std::numeric_limits<double>::quiet_NaN();
      break;
  }
  return negative_ ? -magnitude : magnitude;
}

}  // namespace bmi
