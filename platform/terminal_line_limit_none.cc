// Systems whose terminals keep no known number of a line's bytes, or show no cut.
#include "platform/terminal_line_limit.h"

namespace bmi {

std::optional<std::size_t> terminal_line_limit(int) { return std::nullopt; }

}  // namespace bmi
