// The double nearest to a decimal, decided in exact integer arithmetic: the check of the
// reference's strtod, which mends it where the C library rounds wrongly.
#pragma once

#include <string_view>

namespace bmi::reference {

// The double nearest to `decimal` (an optional sign, digits with an optional point, an optional
// exponent, all ASCII, as the grammar's text without underscores or white space): ties to the
// even significand, infinity from halfway past the largest double, zero up to half the
// smallest. `guess` is returned when it is that double, so that a right guess costs two
// comparisons; otherwise the double is searched for.
double nearest_double(std::string_view decimal, double guess);

}  // namespace bmi::reference
