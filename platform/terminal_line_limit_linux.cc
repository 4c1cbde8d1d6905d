// Linux's terminals: their own figure, not the one fpathconf gives.
#include "platform/terminal_line_limit.h"

namespace bmi {

std::optional<std::size_t> terminal_line_limit(int terminal) { return linux_line_limit(terminal); }

}  // namespace bmi
