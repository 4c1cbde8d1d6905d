// UTF-8 to UTF-16, a character at a time.
#include "platform/utf16_from_utf8.h"

#include <cassert>

#include "unicode/utf8_decoder.h"

namespace bmi {

utf16_piece utf16_from_utf8(std::string_view bytes, std::span<char16_t> units) {
  // Room for a surrogate pair means that any non-empty bytes yield progress, so a caller's loop
  // over the rest ends.
  assert(units.size() >= 2);
  utf16_piece done{0, 0};
  while (done.bytes < bytes.size()) {
    auto [c, length] = first_character(bytes.substr(done.bytes));
    if (c == utf8_decoder::invalid) {
      c = U'\uFFFD';
      // One byte only, so that decoding resumes at the very next one.
      length = 1;
    }
    if (c < 0x10000) {
      if (done.units + 1 > units.size()) break;
      units[done.units++] = static_cast<char16_t>(c);
    } else {
      if (done.units + 2 > units.size()) break;
      // U+1F600 less 0x10000 is 0xF600: the bits above the low ten, 0x3D, give D83D, and the low
      // ten, 0x200, give DE00.
      units[done.units++] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units[done.units++] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    done.bytes += length;
  }
  return done;
}

}  // namespace bmi
