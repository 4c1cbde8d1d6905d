// The system's words for a failure, as Windows gives them in UTF-16, made the reason that a
// failure carries, in UTF-8. Portable, so that every platform tests it.
#pragma once

#include <array>
#include <charconv>  // std::to_chars
#include <string_view>

#include "failure/failure.h"
#include "text/fixed_text.h"
#include "unicode/utf8_encoder.h"

namespace bmi {

// Room for a character more than a failure keeps of a detail, so that the failure marks a cut.
using system_reason_text = fixed_text<failure::detail_size + 4>;

// The words without the line end and full stop that the system ends them with, in UTF-8, a
// surrogate without its other half as U+FFFD; as many whole characters as the text holds. Where
// the words are none, "system error" and the error's number, as the system's documentation
// lists it. A unit is char16_t, or Windows' wchar_t, which is UTF-16 too.
template <class unit>
system_reason_text system_reason(std::basic_string_view<unit> words, unsigned long error) {
  const auto ends_words = [](unit u) { return u == '\r' || u == '\n' || u == ' ' || u == '.'; };
  while (!words.empty() && ends_words(words.back())) words.remove_suffix(1);
  system_reason_text reason;
  while (!words.empty()) {
    auto c = static_cast<char32_t>(words[0]);
    std::size_t units = 1;
    if (is_high_surrogate(c) && words.size() > 1 && is_low_surrogate(words[1])) {
      c = joined_surrogates(c, static_cast<char32_t>(words[1]));
      units = 2;
    } else if (is_high_surrogate(c) || is_low_surrogate(c)) {
      c = U'\uFFFD';
    }
    std::array<char, 4> bytes{};
    const std::string_view character{bytes.data(), put_utf8(c, bytes.data())};
    if (character.size() > static_cast<std::size_t>(reason.limit() - reason.end())) break;
    reason.append(character);
    words.remove_prefix(units);
  }
  if (!std::string_view{reason}.empty()) return reason;
  reason.append("system error ");
  reason.resize_to(std::to_chars(reason.end(), reason.limit(), error).ptr);
  return reason;
}

}  // namespace bmi
