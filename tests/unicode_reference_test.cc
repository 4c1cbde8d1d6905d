// The snapshot of ICU's answers that the builds without ICU take, checked against ICU on every
// code point: a change of ICU's data, or a slip in the snapshot, shows here. Builds with ICU only.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "tests/testing/unicode_reference.h"
#include "tests/testing/unicode_snapshot.h"

namespace bmi::reference {
namespace {

TEST(UnicodeSnapshot, IsWhatIcuSaysOfEveryCodePoint) {
  std::size_t zeros_seen = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (!known(c)) continue;
    SCOPED_TRACE(testing::Message() << std::hex << static_cast<std::uint32_t>(c));
    std::optional<char32_t> zero;
    for (const char32_t z : snapshot::digit_zeros) {
      if (c >= z && c - z < 10) zero = z;
    }
    ASSERT_EQ(zero, digit_zero(c));
    zeros_seen += zero == c;
    ASSERT_EQ(snapshot::white_space.find(c) != std::u32string_view::npos, is_white_space(c));
    if (c < 0xD800 || c > 0xDFFF) {  // a surrogate alone is no character of UTF-8
      ASSERT_EQ(snapshot::utf8(c), utf8({&c, 1}));
    }
  }
  EXPECT_EQ(zeros_seen, snapshot::digit_zeros.size());
}

// What ICU and the tables' version know alike, whichever is the newer.
TEST(KnownAlike, IsWhatBothVersionsHaveAssignedOrLeftUnassigned) {
  constexpr unicode_version tables = tables_version;
  constexpr unicode_version older{tables.major, tables.minor - 1}, newer{tables.major + 1, 0};
  const struct {
    std::optional<unicode_version> age;
    unicode_version reference;
    bool known;
  } cases[] = {
      // Assigned by the tables' version: known, whatever the reference's.
      {unicode_version{1, 1}, older, true},
      {tables, tables, true},
      {tables, newer, true},
      // Assigned after it, in a newer reference: not the tables' to know.
      {newer, newer, false},
      // Unassigned in a reference no older than the tables: unassigned in both.
      {std::nullopt, tables, true},
      {std::nullopt, newer, true},
      // Unassigned in an older reference: the tables may have it.
      {std::nullopt, older, false},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(known_alike(row.age, row.reference), row.known)
        << (row.age ? row.age->major : 0) << "." << (row.age ? row.age->minor : 0) << " in "
        << row.reference.major << "." << row.reference.minor;
  }
}

// A character newer than the tables is left out of the comparison, not counted as a difference,
// whatever ICU the build has: Unicode 16.0's outlined digit zero, which ICU 76 calls a digit and
// ICU 72 unassigned. The digits of the tables' own scripts are compared.
TEST(KnownAlike, LeavesOutACharacterNewerThanTheTables) {
  EXPECT_FALSE(known(U'\U0001CCF0'));
  EXPECT_TRUE(known(U'\u0660'));
  EXPECT_TRUE(known(U'\U0001FBF0'));
}

}  // namespace
}  // namespace bmi::reference
