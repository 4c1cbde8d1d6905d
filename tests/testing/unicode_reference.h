// Unicode as the tests know it, apart from the program's own tables and conversions: ICU's
// answers where the build has ICU, and elsewhere (the cross builds) the snapshot of them in
// unicode_snapshot.h, which the builds with ICU check. The build picks unicode_reference_icu.cc
// or unicode_reference_snapshot.cc.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bmi::reference {

// A version of Unicode, as its major and minor numbers.
struct unicode_version {
  int major;
  int minor;
  friend constexpr bool operator==(unicode_version, unicode_version) = default;
  friend constexpr bool operator<(unicode_version a, unicode_version b) {
    return a.major != b.major ? a.major < b.major : a.minor < b.minor;
  }
};

// The version of Unicode that the program's tables are expected to be. The reference may be of
// another, older or newer: it is compared with the tables only where both know a code point.
inline constexpr unicode_version tables_version{15, 1};

// Whether a code point is known alike to the tables' version and to a reference of the version
// given, by its age there (the version that assigned it, or nothing where it is unassigned): one
// assigned after the tables' version is not theirs, and one unassigned in an older reference may
// have been assigned since.
constexpr bool known_alike(std::optional<unicode_version> age, unicode_version reference) {
  return age ? !(tables_version < *age) : !(reference < tables_version);
}

// Whether the tables' version and this reference both know what c is (known_alike). The tests
// compare the two on such code points alone, and the lists below hold no others.
bool known(char32_t c);

// The zero of the run of decimal digits (general category Nd) that c belongs to, or nothing
// where c is not a decimal digit.
std::optional<char32_t> digit_zero(char32_t c);

// The zero of every run of decimal digits known alike, ascending.
std::vector<char32_t> digit_zeros();

// Whether c has the White_Space property.
bool is_white_space(char32_t c);

// Every character known alike with the White_Space property, ascending.
std::u32string white_space();

// The UTF-8 bytes of text.
std::string utf8(std::u32string_view text);

}  // namespace bmi::reference
