// Windows only: which standard handle decides that the program talks to a console, how the
// console is read and written, and the system's words for a failure.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "failure/failure.h"

namespace bmi {

// Throws a failure of kind with the system's words for error in the user's language, however
// long (cut as a failure cuts a detail), as system_reason gives them.
[[noreturn]] void fail_with_system_reason(failure_kind kind, DWORD error);

// What one ReadConsoleW gave: whether it succeeded, the units read, and the last error after it
// (cleared before the call).
struct console_read {
  bool succeeded;
  DWORD units;
  DWORD error;
};

// Reads units from the console through read_once, one ReadConsoleW, and gives how many; 0 at the
// end of input. Throws failure{read_error} with the system's reason when a read fails.
template <class read_once_function>
std::size_t read_console(std::span<char16_t> units, read_once_function&& read_once) {
  for (;;) {
    const console_read got = read_once(units);
    if (!got.succeeded) fail_with_system_reason(failure_kind::read_error, got.error);
    // Ctrl+C or Ctrl+Break cut the read short, and the console's handler is ending the program
    // as it ends any console program: not the end of input, which would race it with a report.
    if (got.units > 0 || got.error != ERROR_OPERATION_ABORTED) return got.units;
  }
}

// Writes all of units to the console through write_once, one WriteConsoleW, which gives how
// many units it wrote, or nothing where it failed: a console may take fewer than it is given,
// and the rest goes on after them. Gives whether all went out; a write that fails or takes
// nothing ends it.
template <class write_once_function>
bool write_console(std::span<const char16_t> units, write_once_function&& write_once) {
  while (!units.empty()) {
    const std::optional<DWORD> written = write_once(units);
    if (!written || *written == 0) return false;
    units = units.subspan(std::min<std::size_t>(*written, units.size()));
  }
  return true;
}

// WriteConsoleW, or a fake's in a test.
using console_writer = BOOL(WINAPI*)(HANDLE console, const VOID* units, DWORD count,
                                     LPDWORD written, LPVOID reserved);

// Writes UTF-8 bytes to a console as UTF-16, which shows whatever the console's code page, as
// far as it can: a write that fails or takes nothing ends it, for there is nowhere left to report
// that. Each write goes through write_console, and on after the units that a console took.
void write_to_console(HANDLE console, std::string_view bytes,
                      console_writer write = ::WriteConsoleW) noexcept;

// Whether a handle is a console; the system's answer, or a fake's in a test.
using console_probe = bool (*)(HANDLE handle);
bool is_a_console(HANDLE handle);

// Whether standard input is a console, where a line of Ctrl-Z alone ends the input.
bool input_is_console(console_probe is_console = is_a_console);

// Whether standard output and standard error are both consoles, where a report follows what
// the screen shows.
bool output_and_errors_are_consoles(console_probe is_console = is_a_console);

// Whether the program has a console window of its own, which closes as it ends: standard input
// and output are that console, and no other process shares it (processes, as
// GetConsoleProcessList counts them), as when it was started from Explorer, not from a shell.
bool owns_its_console_window(console_probe is_console, unsigned long processes);

}  // namespace bmi
