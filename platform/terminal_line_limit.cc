// The rules of what a terminal keeps of a line, from its mode and the system's limit.
#include "platform/terminal_line_limit.h"

namespace bmi {

namespace {

bool canonical(int terminal, const terminal_probe& probe) {
  termios mode{};
  return probe.get_mode(terminal, &mode) == 0 && (mode.c_lflag & ICANON) != 0;
}

}  // namespace

std::optional<std::size_t> linux_line_limit(int terminal, const terminal_probe& probe) {
  if (!canonical(terminal, probe)) return std::nullopt;
  return 4095;
}

std::optional<std::size_t> max_canon_line_limit(int terminal, const terminal_probe& probe) {
  if (!canonical(terminal, probe)) return std::nullopt;
  const long kept = probe.path_limit(terminal, _PC_MAX_CANON);
  if (kept <= 0) return std::nullopt;  // -1: no limit, or none known
  return static_cast<std::size_t>(kept - 1);
}

}  // namespace bmi
