/*
 * Converts UTF-16 to UTF-8 unit by unit, high_ carrying a high surrogate across calls until the
 * next unit or finish() settles it.
 */
#include "platform/utf8_from_utf16.h"

#include "unicode/utf8_encoder.h"

namespace bmi {

std::size_t utf8_from_utf16::convert(std::span<const char16_t> units, char* out) {
  char* const start = out;
  for (const char16_t unit : units) {
    if (high_ != 0 && is_low_surrogate(unit)) {
      // With 0xD83D kept, 0xDE00 makes U+1F600, four bytes.
      out += put_utf8(joined_surrogates(high_, unit), out);
      high_ = 0;
      continue;
    }
    out += finish(out);  // a high surrogate that no low one follows
    if (is_high_surrogate(unit)) {
      high_ = unit;
    } else {
      // A low surrogate with no high one before it also comes here.
      out += put_utf8(unit, out);
    }
  }
  return static_cast<std::size_t>(out - start);
}

std::size_t utf8_from_utf16::finish(char* out) {
  if (high_ == 0) return 0;
  const std::size_t written = put_utf8(high_, out);
  high_ = 0;
  return written;
}

}  // namespace bmi
