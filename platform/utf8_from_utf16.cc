/*
 * Encodes UTF-16 units as UTF-8, with high_ carrying a high surrogate from one convert() call to
 * the next until a low half, another unit or finish() settles it.
 */
#include "platform/utf8_from_utf16.h"

namespace bmi {

std::size_t put_utf8(char32_t c, char* out) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (c < 0x80) {
    out[0] = byte(c);
    return 1;
  }
  if (c < 0x800) {
    // The shift binds before the |, so U+00E9 gives 0xC0 | 3, C3, and then 0x80 | 0x29, A9.
    out[0] = byte(0xC0 | c >> 6);
    out[1] = byte(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = byte(0xE0 | c >> 12);
    out[1] = byte(0x80 | (c >> 6 & 0x3F));
    out[2] = byte(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = byte(0xF0 | c >> 18);
  out[1] = byte(0x80 | (c >> 12 & 0x3F));
  out[2] = byte(0x80 | (c >> 6 & 0x3F));
  out[3] = byte(0x80 | (c & 0x3F));
  return 4;
}

std::size_t utf8_from_utf16::convert(std::span<const char16_t> units, char* out) {
  char* const start = out;
  for (const char16_t unit : units) {
    if (high_ != 0 && is_low_surrogate(unit)) {
      out += put_utf8(joined_surrogates(high_, unit), out);
      high_ = 0;
      continue;
    }
    out += finish(out);  // a high surrogate that no low one follows
    if (is_high_surrogate(unit)) {
      high_ = unit;
    } else {
      // A low surrogate with no high one before it comes here too, and takes three bytes.
      out += put_utf8(unit, out);
    }
  }
  return static_cast<std::size_t>(out - start);
}

std::size_t utf8_from_utf16::finish(char* out) {
  if (high_ == 0) return 0;
  const std::size_t written = put_utf8(high_, out);
  // Cleared so that the surrogate is written once, though convert() calls this before each unit
  // that completes no pair.
  high_ = 0;
  return written;
}

}  // namespace bmi
