// Characters to the UTF-8 bytes of a line, for inputs beyond ASCII.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/utf8_from_utf16.h"  // put_utf8

namespace bmi::harness {

inline std::string utf8(std::u32string_view text) {
  std::string bytes;
  std::array<char, 4> character{};
  for (const char32_t c : text) bytes.append(character.data(), put_utf8(c, character.data()));
  return bytes;
}

}  // namespace bmi::harness
