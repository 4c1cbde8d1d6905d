// UTF-8 text, as the reports are, in the UTF-16 that the Windows console writes whatever its code
// page. Portable, so that every platform tests it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace bmi {

struct utf16_piece {
  std::size_t units;  // written
  std::size_t bytes;  // taken
};

// Converts the first characters of bytes into units, as many as fit whole, of which units holds
// two at least; each byte that is not part of a well-formed character becomes U+FFFD.
utf16_piece utf16_from_utf8(std::string_view bytes, std::span<char16_t> units);

}  // namespace bmi
