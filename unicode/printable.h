// Which characters show as themselves: Unicode's printable characters.
#pragma once

#include "unicode/in_ranges.h"
#include "unicode/unicode_tables.h"

namespace bmi {

// Whether c is an assigned character of none of the general categories Cc, Cf, Cs, Co, Zl, Zp
// and Zs: one that a terminal shows as a mark of its own, that neither moves the cursor, nor
// reorders the line, nor looks like nothing. The ASCII space is not one.
constexpr bool is_printable(char32_t c) { return in_ranges(unicode::printable_ranges, c); }

}  // namespace bmi
