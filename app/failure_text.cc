// The words of failure reports.
#include "app/failure_text.h"

namespace bmi {

failure_detail input_ended_before_detail(std::string_view answer) {
  failure_detail text;
  text.append("the input ended before the ");
  text.append(answer);
  return text;
}

failure_detail not_a_number_detail(std::string_view answer, std::string_view typed, bool cut) {
  constexpr std::string_view hex = "0123456789abcdef";
  failure_detail text;
  text.append(answer);
  text.append(" \"");
  for (const char c : typed) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text.push_back('\\');
      text.push_back(c);
    } else if (byte >= 0x20 && byte < 0x7f) {
      text.push_back(c);
    } else {
      text.append("\\x");
      text.push_back(hex[byte >> 4]);
      text.push_back(hex[byte & 0xf]);
    }
  }
  text.append(cut ? "\"... is not a number" : "\" is not a number");
  return text;
}

failure_detail system_failure_detail(std::string_view what, std::string_view reason) {
  failure_detail text;
  text.append(what);
  text.append(": ");
  text.append(reason);
  return text;
}

}  // namespace bmi
