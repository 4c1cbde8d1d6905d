// The standard handles of the process: the one part of the program that differs by platform.
// The build compiles one implementation: standard_streams_posix.cc or _windows.cc.
#pragma once

#include <string_view>

#include "console/standard_io.h"

namespace bmi {

// Standard input, output and error, unbuffered (the console buffers); the same object at every
// call.
standard_io& standard_streams();

// The platform's line end: "\n", or "\r\n" on Windows.
extern const std::string_view native_line_end;

// Where the program has a console window of its own, which would close unread as it ends
// (Windows, started from Explorer): asks, on that console, for Enter, and waits for it.
// Nothing anywhere else.
void hold_window_open();

}  // namespace bmi
