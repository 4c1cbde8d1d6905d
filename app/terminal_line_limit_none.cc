// Systems whose terminals keep no known number of a line's bytes, or show no cut.
#include "app/standard_streams.h"

namespace bmi {

std::optional<std::size_t> typed_line_limit() { return std::nullopt; }

}  // namespace bmi
