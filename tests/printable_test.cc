// What a quote shows as typed, checked on every code point against ICU's general categories,
// never against the program's own table. Builds with ICU only.
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <cstdint>
#include <string>

#include "app/failure_text.h"
#include "tests/testing/unicode_reference.h"
#include "unicode/printable.h"

namespace bmi {
namespace {

bool icu_printable(char32_t c) {
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SPACE_SEPARATOR:
      return false;
    default:
      return true;
  }
}

// Each character that the tables' version and ICU both know, alone on a line: shown whole where ICU
// calls it printable, or is the space, the quote mark or the backslash (escaped), and otherwise
// every byte of it escaped.
TEST(Printable, IsWhatIcuSaysOfEveryCodePoint) {
  std::size_t shown = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (!reference::known(c)) continue;
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<std::uint32_t>(c));
    ASSERT_EQ(is_printable(c), icu_printable(c));
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // a surrogate alone is no character of UTF-8
    const std::string bytes = reference::utf8({&c, 1});
    std::string quoted;
    if (c == '"' || c == '\\') {
      quoted = std::string{'\\'} + bytes;
    } else if (c == ' ' || icu_printable(c)) {
      quoted = bytes;
      ++shown;
    } else {
      for (const char byte : bytes) {
        constexpr std::string_view hex = "0123456789abcdef";
        const auto bits = static_cast<unsigned char>(byte);
        quoted += {'\\', 'x', hex[bits >> 4], hex[bits & 0xf]};
      }
    }
    ASSERT_EQ(std::string_view{not_a_number_detail("height", bytes, false)},
              "height \"" + quoted + "\" is not a number");
  }
  EXPECT_GT(shown, 140'000U);  // Unicode 15.1 assigns 149,813 characters, nearly all printable
}

}  // namespace
}  // namespace bmi
