// The reports' UTF-8 as the UTF-16 that the Windows console writes, whole or a few units at a
// time. Portable, on every platform.
#include "platform/utf16_from_utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace bmi {
namespace {

// All of bytes, converted into room for at most `room` units at a time.
std::u16string converted(std::string_view bytes, std::size_t room) {
  std::vector<char16_t> units(room);
  std::u16string text;
  while (!bytes.empty()) {
    const utf16_piece piece = utf16_from_utf8(bytes, units);
    if (piece.bytes == 0) break;  // never: two units hold any character
    text.append(units.data(), piece.units);
    bytes.remove_prefix(piece.bytes);
  }
  return text;
}

TEST(Utf16FromUtf8, EveryCharacterWholeWhateverTheRoom) {
  const std::pair<std::string_view, std::u16string_view> cases[] = {
      {"", u""},
      {"bmi: not_a_number: height \"1 80\"\r\n", u"bmi: not_a_number: height \"1 80\"\r\n"},
      {"Acc\u00e8s refus\u00e9", u"Acc\u00e8s refus\u00e9"},
      {"\u0661\u0667\u0665x \u0967\u096D", u"\u0661\u0667\u0665x \u0967\u096D"},
      {"\u30a2\u30af\u30bb\u30b9", u"\u30a2\u30af\u30bb\u30b9"},
      {"\U0001E951\U0001F600!", u"\U0001E951\U0001F600!"},  // pairs of surrogates
      // Bytes that are not UTF-8, each U+FFFD, and what follows them read again.
      {"a\xff"
       "b",
       u"a\uFFFDb"},
      {"\xe4\xb8"
       "8",
       u"\uFFFD\uFFFD8"},
      {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"\xc0\xaf", u"\uFFFD\uFFFD"},
      {"\xf0\x9f\x98", u"\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [bytes, units] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string{bytes}));
    for (const std::size_t room : {std::size_t{2}, std::size_t{3}, std::size_t{512}}) {
      EXPECT_EQ(converted(bytes, room), units) << "room for " << room;
    }
  }
}

// A character that does not fit whole waits for the next call: with room for three units, two
// pairs of surrogates come one at a time.
TEST(Utf16FromUtf8, LeavesACharacterThatDoesNotFitWhole) {
  std::array<char16_t, 3> units{};
  const std::string_view bytes = "\U0001F600\U0001F600";
  const utf16_piece piece = utf16_from_utf8(bytes, units);
  EXPECT_EQ(piece.units, 2U);
  EXPECT_EQ(piece.bytes, 4U);
}

}  // namespace
}  // namespace bmi
