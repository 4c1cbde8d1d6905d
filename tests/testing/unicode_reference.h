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

// The zero of the run of decimal digits (general category Nd) that c belongs to, or nothing
// where c is not a decimal digit.
std::optional<char32_t> digit_zero(char32_t c);

// The zero of every run of decimal digits, ascending.
std::vector<char32_t> digit_zeros();

// Whether c has the White_Space property.
bool is_white_space(char32_t c);

// Every character with the White_Space property, ascending.
std::u32string white_space();

// The UTF-8 bytes of text.
std::string utf8(std::u32string_view text);

}  // namespace bmi::reference
