// Unicode as ICU has it: its character properties and its conversion to UTF-8.
#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <stdexcept>

#include "tests/testing/unicode_reference.h"

namespace bmi::reference {

namespace {
constexpr char32_t last_code_point = 0x10FFFF;

unicode_version version_of(const UVersionInfo version) { return {version[0], version[1]}; }
}  // namespace

bool known(char32_t c) {
  UVersionInfo age;
  u_charAge(static_cast<UChar32>(c), age);
  UVersionInfo icu;
  u_getUnicodeVersion(icu);
  constexpr unicode_version unassigned{0, 0};  // ICU's age of a code point never assigned
  const unicode_version assigned = version_of(age);
  // Age 0.0 becomes no age at all, leaving the decision to ICU's version: U+1CCF0 under ICU 72 is
  // unassigned in a Unicode older than the tables', so the answer is false.
  return known_alike(assigned == unassigned ? std::nullopt : std::optional{assigned},
                     version_of(icu));
}

std::optional<char32_t> digit_zero(char32_t c) {
  const auto code = static_cast<UChar32>(c);
  // Must precede the subtraction: ICU gives -1 as the digit value of a non-digit, which would
  // yield c + 1.
  if (u_charType(code) != U_DECIMAL_DIGIT_NUMBER) return std::nullopt;
  // U+0665 has value 5, so its zero is U+0660.
  return c - static_cast<char32_t>(u_charDigitValue(code));
}

std::vector<char32_t> digit_zeros() {
  std::vector<char32_t> zeros;
  for (char32_t c = 0; c <= last_code_point; ++c) {
    // Only a digit of value 0 is its own zero, so each run adds one entry, in ascending order.
    if (digit_zero(c) == c && known(c)) zeros.push_back(c);
  }
  return zeros;
}

bool is_white_space(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE) != 0;
}

std::u32string white_space() {
  std::u32string characters;
  for (char32_t c = 0; c <= last_code_point; ++c) {
    if (is_white_space(c) && known(c)) characters += c;
  }
  return characters;
}

std::string utf8(std::u32string_view text) {
  // Through UTF-16, as ICU converts.
  std::u16string units(text.size() * 2, u'\0');
  // Four bytes is the longest UTF-8 form of a code point, so the output always fits.
  std::string bytes(text.size() * 4, '\0');
  int32_t unit_count = 0, byte_count = 0;
  UErrorCode error = U_ZERO_ERROR;
  u_strFromUTF32(units.data(), static_cast<int32_t>(units.size()), &unit_count,
                 reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()),
                 &error);
  u_strToUTF8(bytes.data(), static_cast<int32_t>(bytes.size()), &byte_count, units.data(),
              unit_count, &error);
  // One check serves both conversions, since ICU functions do nothing once error holds a failure.
  // A lone surrogate ends here; an exactly filled buffer gives only a warning.
  if (U_FAILURE(error)) throw std::invalid_argument{"not Unicode text"};
  bytes.resize(static_cast<std::size_t>(byte_count));
  return bytes;
}

}  // namespace bmi::reference
