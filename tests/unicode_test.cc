// Numbers as people type them: the decimal digits of every script, one script to a number,
// Unicode's white space around them, and strict UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "number/number_characters.h"
#include "tests/testing/number_check.h"
#include "tests/testing/parse.h"
#include "tests/testing/random.h"
#include "tests/testing/reference.h"
#include "tests/testing/run_bmi.h"  // emulator
#include "tests/testing/unicode_reference.h"
#include "unicode/utf8_decoder.h"

namespace bmi {
namespace {

using reference::utf8;
// The scripts to try, and the white space, as Unicode has them: not the program's own tables.
const std::vector<char32_t>& zeros() {
  static const std::vector<char32_t> runs = reference::digit_zeros();
  return runs;
}
const std::u32string& white_space() {
  static const std::u32string characters = reference::white_space();
  return characters;
}

using harness::number_is;
using harness::parse_number;
using harness::scan;

// The ASCII text with each digit written in the script whose digits start at zero.
std::u32string in_script(std::string_view ascii, char32_t zero) {
  std::u32string text;
  for (const char c : ascii) {
    text += c >= '0' && c <= '9' ? zero + static_cast<char32_t>(c - '0') : static_cast<char32_t>(c);
  }
  return text;
}

TEST(UnicodeTables, AreOfTheVersionTheTestsExpect) {
  const reference::unicode_version expected = reference::tables_version;
  EXPECT_EQ(unicode::version,
            std::to_string(expected.major) + "." + std::to_string(expected.minor) + ".0");
  EXPECT_EQ(zeros().size(), 68U);
  EXPECT_TRUE(std::equal(unicode::digit_zeros.begin(), unicode::digit_zeros.end(), zeros().begin(),
                         zeros().end()));
  // Zeros as Unicode's code charts show them: ASCII, Arabic-Indic, Extended Arabic-Indic,
  // Devanagari, fullwidth, the first mathematical run, Adlam, and the last, segmented digits.
  for (const char32_t zero : {U'0', U'\u0660', U'\u06F0', U'\u0966', U'\uFF10', U'\U0001D7CE',
                              U'\U0001E950', U'\U0001FBF0'}) {
    EXPECT_TRUE(std::binary_search(zeros().begin(), zeros().end(), zero))
        << std::hex << static_cast<std::uint32_t>(zero);
  }
}

// Every code point that the tables' version and the reference both know: a digit of the run it
// lies in, and white space, exactly where Unicode's data as the reference has it says so.
TEST(UnicodeCharacters, EveryCodePointIsWhatTheDataSays) {
  std::size_t digits = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (!reference::known(c)) continue;
    const std::optional<char32_t> zero = reference::digit_zero(c);
    ASSERT_EQ(digit_zero(c), zero) << std::hex << static_cast<std::uint32_t>(c);
    ASSERT_EQ(is_white_space(c), reference::is_white_space(c))
        << std::hex << static_cast<std::uint32_t>(c);
    digits += zero.has_value();
  }
  EXPECT_EQ(digits, 680U);
}

// The decoder's characters for a whole line, or nothing where it finds the line ill-formed.
std::optional<std::u32string> decode(std::string_view line) {
  utf8_decoder decoder;
  std::u32string characters;
  for (const char c : line) {
    if (const auto character = decoder.take(static_cast<unsigned char>(c))) {
      if (*character == utf8_decoder::invalid) return std::nullopt;
      characters += *character;
    }
  }
  if (decoder.in_character()) return std::nullopt;
  return characters;
}

std::string bytes_of(std::uint32_t bits, int length) {
  std::string line;
  for (int i = length - 1; i >= 0; --i) line += static_cast<char>(bits >> (8 * i));
  return line;
}

// Every string of one to three bytes, and every four-byte one whose last two bytes are at the
// edges of the ranges, against the reference, which decodes first and checks after. Under an
// emulator, a sample.
TEST(Utf8Decoder, AgreesWithTheReferenceOnEveryShortString) {
  const std::uint32_t stride = harness::emulator().empty() ? 1 : 61;
  for (int length = 1; length <= 3; ++length) {
    const std::uint32_t count = std::uint32_t{1} << (8 * length);
    for (std::uint32_t bits = 0; bits < count; bits += length < 3 ? 1 : stride) {
      const std::string line = bytes_of(bits, length);
      ASSERT_EQ(decode(line), reference::decode_utf8(line)) << testing::PrintToString(line);
    }
  }
  const std::uint32_t edges[] = {0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
  for (std::uint32_t first_two = 0; first_two < 0x10000; first_two += stride) {
    for (const std::uint32_t third : edges) {
      for (const std::uint32_t fourth : edges) {
        const std::string line = bytes_of(first_two << 16 | third << 8 | fourth, 4);
        ASSERT_EQ(decode(line), reference::decode_utf8(line)) << testing::PrintToString(line);
      }
    }
  }
}

TEST(Utf8Decoder, TakesTheLimitsAndRefusesWhatLiesBeyond) {
  const std::pair<std::string, std::optional<std::u32string>> cases[] = {
      {"\xC2\x80", U"\u0080"},
      {"\xDF\xBF", U"\u07FF"},
      {"\xE0\xA0\x80", U"\u0800"},
      {"\xED\x9F\xBF", U"\uD7FF"},
      {"\xEE\x80\x80", U"\uE000"},
      {"\xF0\x90\x80\x80", U"\U00010000"},
      {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"\xF4\x90\x80\x80", std::nullopt},          // beyond U+10FFFF
      {"\xF0\x8F\xBF\xBF", std::nullopt},          // overlong
      {"\xC0\xB1", std::nullopt},                  // an overlong 1
      {"\xE0\x80\xB1", std::nullopt},              // the same in three bytes
      {"\xE0\x99\xA0", std::nullopt},              // an overlong Arabic-Indic zero
      {"\xED\xA0\x80", std::nullopt},              // a surrogate
      {"\xED\xA0\xBD\xED\xB8\x80", std::nullopt},  // CESU-8: a pair of surrogates
      {"\xF5\x80\x80\x80", std::nullopt},
      {"\xF0\x9E\xA5", std::nullopt},  // cut
  };
  for (const auto& [line, characters] : cases) {
    EXPECT_EQ(decode(line), characters) << testing::PrintToString(line);
    EXPECT_EQ(reference::decode_utf8(line), characters) << testing::PrintToString(line);
  }
}

// ASCII forms in which every digit stands somewhere: alone, integer, fraction, exponent, with
// underscores and signs.
constexpr std::string_view forms[] = {"0",
                                      "1",
                                      "2",
                                      "3",
                                      "4",
                                      "5",
                                      "6",
                                      "7",
                                      "8",
                                      "9",
                                      "1234567890",
                                      "-9_8.76e+5",
                                      "+.0123456789E-0_1",
                                      "5.",
                                      " 4_2 ",
                                      "1e0_9"};

TEST(UnicodeNumber, EveryDigitOfEveryScriptReadsAsItsAsciiDigit) {
  for (const char32_t zero : zeros()) {
    for (const std::string_view form : forms) {
      const std::string line = utf8(in_script(form, zero));
      EXPECT_TRUE(number_is(parse_number(line), parse_number(form)))
          << std::hex << static_cast<std::uint32_t>(zero) << ": " << line;
    }
  }
}

// A digit of ASCII or of a neighbouring run among digits of a script, in each place it can
// stand, the exponent's included; and after a no-break space too, so that even ASCII digits are
// read the long way, beyond the tables.
TEST(UnicodeNumber, DigitsOfTwoScriptsAreRejected) {
  constexpr std::string_view form = "12.5e12";
  for (const std::u32string_view lead : {U"", U"\u00A0"}) {
    for (std::size_t run = 0; run < zeros().size(); ++run) {
      std::vector<char32_t> others{U'0'};
      if (run > 0) others.push_back(zeros()[run - 1]);
      if (run + 1 < zeros().size()) others.push_back(zeros()[run + 1]);
      for (const char32_t other : others) {
        if (other == zeros()[run]) continue;
        for (std::size_t place = 0; place < form.size(); ++place) {
          if (form[place] < '0' || form[place] > '9') continue;
          std::u32string text = in_script(form, zeros()[run]);
          text[place] = other + static_cast<char32_t>(form[place] - '0');
          text.insert(0, lead);
          EXPECT_EQ(parse_number(utf8(text)), std::nullopt) << utf8(text);
        }
      }
    }
  }
}

// The line with each ~ of a pattern replaced by a character.
std::string put(std::string_view pattern, char32_t c) {
  std::string line;
  for (const char byte : pattern) {
    if (byte == '~') {
      line += utf8({&c, 1});
    } else {
      line += byte;
    }
  }
  return line;
}

// Unicode's white space is taken before and after a number, never inside it; the characters
// that look like it are refused everywhere.
TEST(UnicodeNumber, WhiteSpaceOnlyAroundTheNumber) {
  constexpr std::string_view around[] = {"~180", "180~", "~180~", "~~+180.~",
                                         "~\u0661\u0668\u0660~"};
  constexpr std::string_view inside[] = {"~", "~~", "1~80", "-~180", "1e~2", "inf~inity", "~.~"};
  constexpr std::string_view anywhere[] = {"~", "~180", "180~", " ~ 180", "1~80"};
  const char32_t look_alikes[] = {U'\u200B', U'\uFEFF', U'\u180E', U'\u200E', U'\u200F', U'\u2060',
                                  U'\u00AD', U'\x1C',   U'\x1D',   U'\x1E',   U'\x1F'};
  for (const char32_t c : white_space()) {
    SCOPED_TRACE(testing::Message() << std::hex << static_cast<std::uint32_t>(c));
    for (const std::string_view pattern : around) {
      EXPECT_TRUE(number_is(parse_number(put(pattern, c)), 180)) << pattern;
    }
    for (const std::string_view pattern : inside) {
      EXPECT_EQ(parse_number(put(pattern, c)), std::nullopt) << pattern;
    }
  }
  for (const char32_t c : look_alikes) {
    SCOPED_TRACE(testing::Message() << std::hex << static_cast<std::uint32_t>(c));
    for (const std::string_view pattern : anywhere) {
      EXPECT_EQ(parse_number(put(pattern, c)), std::nullopt) << pattern;
    }
  }
}

// The sign, the point, e and the words are ASCII alone: their look-alikes are refused.
TEST(UnicodeNumber, PunctuationIsAsciiAlone) {
  const std::pair<std::u32string, std::optional<double>> cases[] = {
      {U"\u0661\u0668\u0660.\u0665", 180.5},              // Arabic-Indic with an ASCII point
      {U"\uFF11\uFF18\uFF10.\uFF15", 180.5},              // fullwidth with an ASCII point
      {U"\u0967\u096E\u0966.\u096B", 180.5},              // Devanagari
      {U"-\u0661e\u0662", -100},                          // ASCII sign and e
      {U"\uFF11\uFF18\uFF10\uFF0E\uFF15", std::nullopt},  // a fullwidth point
      {U"\u2212"
       U"180",
       std::nullopt},  // a minus sign
      {U"\uFF0B"
       U"180",
       std::nullopt},                                     // a fullwidth plus
      {U"\u0661\u0668\u0660\u066C\u0665", std::nullopt},  // an Arabic thousands separator
      {U"1\uFF45"
       U"2",
       std::nullopt},                                     // a fullwidth e
      {U"\u0661\u0668\u0660\uFF3F\u0665", std::nullopt},  // a fullwidth low line
  };
  for (const auto& [text, value] : cases) {
    EXPECT_TRUE(number_is(parse_number(utf8(text)), value)) << utf8(text);
  }
}

// One point beyond ASCII: U+066B ARABIC DECIMAL SEPARATOR, the point of the Arabic-Indic and
// Extended Arabic-Indic digits, wherever an ASCII point may stand among them, and nowhere else.
TEST(UnicodeNumber, TheArabicPointStandsAmongArabicDigitsAlone) {
  const std::pair<std::u32string, std::optional<double>> cases[] = {
      // Among Arabic-Indic or Extended Arabic-Indic digits, as an ASCII point stands.
      {U"\u0661\u0667\u0665\u066B\u0663", 175.3},
      {U"\u06F1\u06F7\u06F5\u066B\u06F3", 175.3},
      {U"\u0661\u0667\u0665\u066B", 175},
      {U"\u066B\u0665", 0.5},
      {U"-\u066B\u06F5e\u06F2", -50},
      {U"\u0661_\u0660\u0660\u066B\u0665_\u0665", 100.55},
      {U" \u0661\u066B\u0665\u00A0", 1.5},
      {U"\u0661\u0668\u0660.\u0665", 180.5},  // the ASCII point stays valid with them
      // With other digits, or none.
      {U"175\u066B3", std::nullopt},
      {U"\u066B5", std::nullopt},
      {U"\u0967\u066B\u096B", std::nullopt},  // Devanagari
      {U"\u0661\u066B\u06F5", std::nullopt},  // the two Arabic digit sets mixed
      {U"\u066B\u0665\u06F5", std::nullopt},
      {U"\u066B", std::nullopt},
      {U"-\u066B", std::nullopt},
      // Where no point may stand: a second one, in the exponent, next to an underscore.
      {U"\u0661\u066B\u0662\u066B\u0663", std::nullopt},
      {U"\u0661.\u0662\u066B", std::nullopt},
      {U"\u0661e\u0662\u066B\u0663", std::nullopt},
      {U"\u0661_\u066B\u0662", std::nullopt},
      {U"\u0661\u066B_\u0662", std::nullopt},
      // The Arabic thousands separator stays refused, as the ASCII comma is.
      {U"\u0661\u066C\u0668\u0660", std::nullopt},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(utf8(text));
    EXPECT_TRUE(number_is(parse_number(utf8(text)), value));
    EXPECT_TRUE(number_is(reference::number(utf8(text)), value));  // the reference learnt it too
  }
}

// Ill-formed UTF-8 anywhere on the line refuses it, even where it would decode to a digit or a
// space.
TEST(UnicodeNumber, IllFormedBytesAreRejectedWherever) {
  const std::string_view shapes[] = {
      "\xC0\xB1",
      "\xE0\x80\xB1",
      "\xE0\x99\xA0",
      "\xC2",
      "\xE0\xA5",
      "\xF0\x9E\xA5",
      "\xED\xA0\x80",
      "\xF4\x90\x80\x80",
      "\xF5",
      "\xFF",
      "\x80",
      "\xBF",
      "\xED\xA0\xBD\xED\xB8\x80",
      "\xC1\xA0",  // the overlong no-break space
  };
  for (const std::string_view shape : shapes) {
    const std::string bad{shape};
    for (const std::string& line : {bad, bad + "180", "180" + bad, "1" + bad + "80",
                                    utf8(U"\u0661\u0668\u0660") + bad, " " + bad + " "}) {
      EXPECT_EQ(parse_number(line), std::nullopt) << testing::PrintToString(line);
    }
  }
}

// Lines beyond ASCII, taken and refused, of the length of a quote and beyond.
std::vector<std::string> lines_beyond_ascii() {
  const std::string adlam_one = utf8(U"\U0001E951");
  return {
      utf8(U"\u0661\u0668\u0660"),
      utf8(U"\u00A0\u0967\u096E\u0966.\u096B\u3000"),
      utf8(U"\uFF11\uFF18\uFF10\uFF0E\uFF15"),
      utf8(U"-\U0001E951_\U0001E950e+\U0001E952"),
      "1" + utf8(U"\u0660") + "5",
      std::string(38, '1') + adlam_one,  // a four-byte digit across the 40th byte
      std::string(38, '1') + adlam_one + "2",
      utf8(U"\u2000") + std::string(37, '1') + "\xF0\x9E\xA5",
      utf8(in_script(std::string(900, '7') + ".5e-898", U'\u0660')),
      "180\xE2\x80",
  };
}

// Whole, in two pieces at every split, and a byte at a time: the same number.
TEST(UnicodeNumber, PiecesGiveWhatTheWholeLineGives) {
  for (const std::string& line : lines_beyond_ascii()) {
    SCOPED_TRACE(line);
    const auto value = scan({line});
    EXPECT_TRUE(number_is(value, reference::number(line)));
    const std::string_view whole = line;
    std::vector<std::string_view> bytes;
    for (std::size_t at = 0; at < line.size(); ++at) bytes.push_back(whole.substr(at, 1));
    std::vector<std::vector<std::string_view>> feeds{bytes};
    for (std::size_t split = 0; split <= line.size(); ++split) {
      feeds.push_back({whole.substr(0, split), whole.substr(split)});
    }
    for (const auto& pieces : feeds) {
      ASSERT_TRUE(number_is(scan(pieces), value)) << pieces.size() << " pieces";
    }
  }
}

// More than the 800 digits kept, in other scripts: a tie that only a digit far beyond them
// breaks.
TEST(UnicodeNumber, ManyDigitsDecideAsInAscii) {
  const std::string tie = "1.00000000000000011102230246251565404236316680908203125";
  for (const char32_t zero : {U'\u0660', U'\U0001E950'}) {
    for (const std::string last : {"", "1"}) {
      std::string ascii = tie;
      ascii.append(1000, '0').append(last);
      EXPECT_TRUE(number_is(parse_number(utf8(in_script(ascii, zero))), parse_number(ascii)));
    }
  }
}

// Random numbers in a random script, some with a digit of another, a character out of place or
// a broken byte, against the reference.
TEST(UnicodeNumber, MatchesTheReferenceOnRandomTexts) {
  harness::random_choices random{20261215};
  const std::u32string_view strays = U"\u2212\uFF0E\u066B\u200B\uFEFF\u00AD.e_+- ";
  for (int i = 0; i < 20000; ++i) {
    std::string ascii = random.pick({"", " ", "+", "-"});
    for (int n = 1 + random.below(30); n > 0; --n)
      ascii += static_cast<char>('0' + random.below(10));
    if (random.below(2))
      ascii.insert(static_cast<std::size_t>(random.below(ascii.size() + 1)), ".");
    if (random.below(3) == 0)
      ascii += random.pick({"e", "E-", "e+"}) + std::to_string(random.below(400));
    // One in four in the scripts whose point U+066B is.
    const char32_t zero = random.below(4) == 0
                              ? (random.below(2) ? U'\u0660' : U'\u06F0')
                              : zeros()[static_cast<std::size_t>(random.below(zeros().size()))];
    std::u32string text = in_script(ascii, zero);
    if (random.below(3) == 0) std::replace(text.begin(), text.end(), U'.', U'\u066B');
    if (random.below(4) == 0)
      text.insert(0, 1,
                  white_space()[static_cast<std::size_t>(random.below(white_space().size()))]);
    if (random.below(4) == 0) {
      const auto place = static_cast<std::size_t>(random.below(text.size()));
      text[place] = random.below(2)
                        ? zeros()[static_cast<std::size_t>(random.below(zeros().size()))] +
                              static_cast<char32_t>(random.below(10))
                        : strays[static_cast<std::size_t>(random.below(strays.size()))];
    }
    std::string line = utf8(text);
    if (random.below(8) == 0) line.pop_back();  // perhaps cutting a character
    ASSERT_TRUE(number_is(parse_number(line), reference::number(line))) << line;
  }
}

}  // namespace
}  // namespace bmi
