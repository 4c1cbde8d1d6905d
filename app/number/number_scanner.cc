// The grammar's tables run over bytes as they arrive, keeping only what decides the double.
#include "app/number/number_scanner.h"

#include <limits>

namespace bmi {

namespace {

// Runs each byte through the grammar's step, which gives the next state and what to do with the
// byte: note a sign, keep a digit or extend the exponent. All of this lives in members, so a
// number may be split between feed() calls at any byte. finish() builds the double from them after
// the last piece; nothing resets them, so a scanner serves one line.
constexpr std::int64_t exponent_limit = 100'000'000'000'000'000;  // 10^17

}  // namespace

void number_scanner::feed(std::string_view bytes) {
  if (seen_ < typed_.size()) {
    // copy() stops at the end of bytes, so the count is only the room left: with 30 bytes seen, a
    // piece of 25 adds 10.
    bytes.copy(typed_.data() + seen_, typed_.size() - static_cast<std::size_t>(seen_));
  }
  // Counted before the loop, which can return early; typed() and cut() need the whole piece.
  seen_ += bytes.size();
  for (const char c : bytes) {
    const auto [next, action] = step_after(state_, byte_classes[static_cast<unsigned char>(c)]);
    state_ = next;
    switch (action) {
      case scan_action::none:
        if (next == scan_state::rejected) return;
        break;
      case scan_action::sign:
        negative_ = c == '-';
        break;
      case scan_action::integer_digit:
      case scan_action::fraction_digit:
        digits_.add(c, action == scan_action::fraction_digit);
        break;
      case scan_action::exponent_sign:
        exponent_negative_ = c == '-';
        break;
      case scan_action::exponent_digit:
        // The cap is applied after each digit, so the product stays near 10^18 at most and fits in
        // 64 bits.
        exponent_ = std::min(exponent_ * 10 + (c - '0'), exponent_limit);
        break;
    }
  }
}

std::optional<double> number_scanner::finish() const {
  double magnitude = 0;
  switch (result_at(state_)) {
    case scan_result::none:
      return std::nullopt;
    case scan_result::decimal:
      magnitude = to_double(digits_, exponent_negative_ ? -exponent_ : exponent_);
      break;
    case scan_result::infinity:
      magnitude = std::numeric_limits<double>::infinity();
      break;
    case scan_result::nan:
      magnitude = std::numeric_limits<double>::quiet_NaN();
      break;
  }
  // Negating last also gives "-0" its sign: -0.0.
  return negative_ ? -magnitude : magnitude;
}

}  // namespace bmi
