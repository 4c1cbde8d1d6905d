// Windows only: which standard handle decides that the program talks to a console.
#pragma once

#include <windows.h>

namespace bmi {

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
