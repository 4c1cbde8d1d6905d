// The words of failure reports.
#include "app/failure_text.h"

#include <algorithm>  // std::max
#include <array>
#include <charconv>
#include <limits>

#include "unicode/printable.h"
#include "unicode/utf8_decoder.h"

namespace bmi {

failure_detail input_ended_before_detail(std::string_view asked_for) {
  failure_detail text;
  text.append(input_ended_words);
  text.append(asked_for);
  return text;
}

failure_detail not_a_number_detail(std::string_view asked_for, std::string_view typed, bool cut) {
  constexpr std::string_view escape = "\\x";
  constexpr std::string_view hex = "0123456789abcdef";
  // Ties the escape written here to the size that the header's longest-detail bound counts on.
  static_assert(escape.size() + 2 == most_bytes_a_quoted_byte);
  failure_detail text;
  text.append(asked_for);
  text.append(quote_opens);
  while (!typed.empty()) {
    const auto [c, length] = first_character(typed);
    if (length == 0 && cut) break;  // a character that the quote's end cuts is left out whole
    // At least one byte is taken, so a length of 0 in an uncut quote still moves the loop on
    // instead of repeating forever.
    const std::string_view bytes = typed.substr(0, std::max(length, std::size_t{1}));
    typed.remove_prefix(bytes.size());
    // Doubling a typed backslash keeps it from passing for an escape: typed \x1b comes out as
    // \\x1b, the single byte 0x1b as \x1b.
    if (c == '"' || c == '\\') {
      text.push_back('\\');
      text.push_back(static_cast<char>(c));
    } else if (c == ' ' || is_printable(c)) {
      text.append(bytes);
    } else {
      for (const char byte : bytes) {
        // Where char is signed, a byte from 0x80 up would give a negative index into hex;
        // unsigned, 0xe9 gives 14 and 9, written \xe9.
        const auto bits = static_cast<unsigned char>(byte);
        text.append(escape);
        text.push_back(hex[bits >> 4]);
        text.push_back(hex[bits & 0xf]);
      }
    }
  }
  text.append(cut ? cut_quote_closes : quote_closes);
  return text;
}

failure_detail cut_line_detail(std::string_view asked_for, std::size_t limit) {
  // Holds the largest size_t, 20 digits at 64 bits, so to_chars cannot run out of room and its
  // error code goes unread.
  std::array<char, most_limit_digits> digits;
  const std::string_view bytes{
      digits.data(),
      static_cast<std::size_t>(
          std::to_chars(digits.data(), digits.data() + digits.size(), limit).ptr - digits.data())};
  failure_detail text;
  text.append(asked_for);
  text.append(cut_line_of);
  text.append(bytes);
  text.append(cut_line_is_cut);
  text.append(bytes);
  text.append(cut_line_pipe);
  return text;
}

}  // namespace bmi
