// A mismatch of long texts names the first differing line, briefly.
#include "tests/testing/same_text.h"

#include <gtest/gtest.h>

#include <string>

namespace bmi::harness {
namespace {

TEST(FirstDifference, NamesTheFirstDifferingLineAndLittleElse) {
  std::string expected;
  for (int i = 1; i <= 100'000; ++i) expected += "line " + std::to_string(i) + "\n";
  std::string actual = expected;
  const std::size_t offset = actual.find("line 5000\n");
  // Five characters, "line ", precede the number, so this turns 5000 into 6000 at byte 48888,
  // counted from zero.
  actual[offset + 5] = '6';
  const std::string report = first_difference(actual, expected);
  EXPECT_NE(report.find("byte " + std::to_string(offset + 5) + ", line 5000"), std::string::npos)
      << report;
  // Both versions of the line must appear under the same number, one from each text.
  EXPECT_NE(report.find("> 5000: line 6000"), std::string::npos) << report;
  EXPECT_NE(report.find("> 5000: line 5000"), std::string::npos) << report;
  // Two lines of context come before the difference, and no more: 4998 is there, 4997 is not.
  EXPECT_NE(report.find("4998: line 4998"), std::string::npos) << report;
  EXPECT_EQ(report.find("4997"), std::string::npos) << report;
  // The texts are over a million bytes long, so the report must not grow with them.
  EXPECT_LT(report.size(), 1000U);
}

// Texts that run on past each other, or stop short, differ; only equal texts do not.
TEST(FirstDifference, IsNothingForEqualTextsAlone) {
  const struct {
    std::string_view actual, expected;
    bool equal;
  } cases[] = {
      {"", "", true},
      {"abc\n", "abc\n", true},
      {"abc\nd", "abc\n", false},
      {"abc\n", "abc\nd", false},
      {"", "a", false},
      {"a", "", false},
      {"ab", "ba", false},
      {"abc", "abd", false},
  };
  for (const auto& [actual, expected, equal] : cases) {
    SCOPED_TRACE(testing::Message() << '"' << actual << "\" against \"" << expected << '"');
    // An empty report and a true same_text must go together, in either order of the longer and
    // shorter text.
    EXPECT_EQ(first_difference(actual, expected).empty(), equal);
    EXPECT_EQ(static_cast<bool>(same_text(actual, expected)), equal);
  }
}

TEST(FirstDifference, ShowsEndsAndBytesThatDoNotPrint) {
  EXPECT_TRUE(same_text("same", "same"));
  const std::string shorter = first_difference("a\nb", "a\nb\n");
  EXPECT_NE(shorter.find("byte 3, line 2"), std::string::npos) << shorter;
  EXPECT_NE(shorter.find("2: b (no line end)"), std::string::npos) << shorter;
  const std::string carriage_return = first_difference("a\r\n", "a\n");
  // The carriage return is spelled out as a backslash and x0d, since printed raw it would not be
  // seen.
  EXPECT_NE(carriage_return.find("a\\x0d"), std::string::npos) << carriage_return;
}

}  // namespace
}  // namespace bmi::harness
