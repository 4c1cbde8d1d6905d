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

}  // namespace
}  // namespace bmi::reference
