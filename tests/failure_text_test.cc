// The quote of a rejected answer: what a user reads is what was typed, and nothing typed can
// move the cursor, reorder the line or hide. Each row is a line as typed and its whole quote.
#include "app/failure_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "app/line_quote.h"

namespace bmi {
namespace {

// The detail for a height line, quoted as the dialogue quotes it: its first bytes at most.
std::string detail_of(std::string_view line) {
  line_quote quote;
  quote.add(line);
  return std::string{not_a_number_detail("height", quote.bytes(), quote.cut())};
}

TEST(NotANumberDetail, ShowsPrintableCharactersAndEscapesTheRest) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      // Shown as typed: letters, marks, digits, punctuation and symbols of any script.
      {"abc 180", R"(height "abc 180" is not a number)"},
      {"caf\u00e9", "height \"caf\u00e9\" is not a number"},                      // Ll
      {"\u4e2d", "height \"\u4e2d\" is not a number"},                            // Lo
      {"\u0661\u0667\u0665x", "height \"\u0661\u0667\u0665x\" is not a number"},  // Nd
      {"\u0967\u096e\u0966cm", "height \"\u0967\u096e\u0966cm\" is not a number"},
      {"e\u0301", "height \"e\u0301\" is not a number"},  // Mn, a combining accent
      {"\u20ac\U0001F600", "height \"\u20ac\U0001F600\" is not a number"},  // Sc, So
      {"\u00b2", "height \"\u00b2\" is not a number"},                      // No
      // The quote's own marks escaped.
      {R"(1"8\0)", R"(height "1\"8\\0" is not a number)"},
      // Controls (Cc), ASCII and C1.
      {"1\t8\x7f", R"(height "1\x098\x7f" is not a number)"},
      {"\x1b[2J", R"(height "\x1b[2J" is not a number)"},
      {"\u0085", R"(height "\xc2\x85" is not a number)"},
      // Format characters (Cf): a bidirectional override, a zero-width joiner, a soft hyphen.
      {"1\u202e08",  // NOLINT(misc-misleading-bidirectional): the override is what is tested
       R"(height "1\xe2\x80\xae08" is not a number)"},
      {"1\u200d8", R"(height "1\xe2\x80\x8d8" is not a number)"},
      {"1\u00ad8", R"(height "1\xc2\xad8" is not a number)"},
      // Separators other than the ASCII space (Zs, Zl, Zp).
      {"1\u00a08", R"(height "1\xc2\xa08" is not a number)"},
      {"\u3000", R"(height "\xe3\x80\x80" is not a number)"},
      {"\u2028\u2029", R"(height "\xe2\x80\xa8\xe2\x80\xa9" is not a number)"},
      // Private use (Co) and unassigned code points (Cn), a noncharacter among them.
      {"\ue000", R"(height "\xee\x80\x80" is not a number)"},
      {"\U000F0000", R"(height "\xf3\xb0\x80\x80" is not a number)"},
      {"\xcd\xb8", R"(height "\xcd\xb8" is not a number)"},  // U+0378
      {"\xef\xbf\xbf", R"(height "\xef\xbf\xbf" is not a number)"},
      // Not UTF-8: an encoded surrogate, overlong forms, stray and cut bytes, beyond U+10FFFF.
      {"\xed\xa0\x80", R"(height "\xed\xa0\x80" is not a number)"},
      {"\xc0\xaf\xe0\x80\xaf", R"(height "\xc0\xaf\xe0\x80\xaf" is not a number)"},
      {"\xff"
       "1\x80"
       "8",
       R"(height "\xff1\x808" is not a number)"},
      {"\xe4\xb8"
       "8",
       R"(height "\xe4\xb88" is not a number)"},
      {"18\xe4\xb8", R"(height "18\xe4\xb8" is not a number)"},  // the line ends, not the quote
      {"\xf4\x90\x80\x80", R"(height "\xf4\x90\x80\x80" is not a number)"},
      // Longer than the quote's 40 bytes: a character the quote's end cuts is left out whole,
      // two, three or four bytes long; a stray byte there is no character's beginning.
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u00e9",
       R"(height "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"... is not a number)"},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u4e2d",
       R"(height "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"... is not a number)"},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u4e2d",
       R"(height "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"... is not a number)"},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\U0001F600",
       R"(height "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"... is not a number)"},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\U0001F600x",
       "height \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\U0001F600\"... is not a number"},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\xff"
       "x",
       R"(height "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\xff"... is not a number)"},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\xe4\xb8"
       "8",
       R"(height "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\xe4\xb88" is not a number)"},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
       R"(height "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx" is not a number)"},
  };
  for (const auto& [line, detail] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string{line}));
    EXPECT_EQ(detail_of(line), detail);
  }
}

// The longest quote, every byte of it written \xhh and cut, is as long as the bound that the
// dialogue checks against a failure's detail: the bound counts what the quote writes.
TEST(NotANumberDetail, TheLongestIsAsLongAsItsBound) {
  for (const std::string_view asked_for : {"height", "w"}) {
    SCOPED_TRACE(asked_for);
    line_quote quote;
    quote.add(std::string(line_quote::most_bytes + 1, '\x01'));
    EXPECT_EQ(std::string_view{not_a_number_detail(asked_for, quote.bytes(), quote.cut())}.size(),
              longest_not_a_number_detail(asked_for.size()));
  }
}

// The other details' bounds, against the longest that each writes: the largest limit, and any
// name.
TEST(OtherDetails, TheLongestAreAsLongAsTheirBounds) {
  for (const std::string_view asked_for : {"height", "answer to the repeat question"}) {
    SCOPED_TRACE(asked_for);
    EXPECT_EQ(std::string_view{input_ended_before_detail(asked_for)}.size(),
              longest_input_ended_detail(asked_for.size()));
    EXPECT_EQ(std::string_view{cut_line_detail(asked_for, std::numeric_limits<std::size_t>::max())}
                  .size(),
              longest_cut_line_detail(asked_for.size()));
  }
}

}  // namespace
}  // namespace bmi
