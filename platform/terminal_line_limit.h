// How much of a typed line a terminal keeps. The rules are POSIX and portable, so that every
// system's is tested on Linux, through a terminal whose answers a test gives; the build picks the
// system's own in terminal_line_limit_linux.cc or _max_canon.cc.
#pragma once

#include <termios.h>
#include <unistd.h>  // fpathconf

#include <cstddef>
#include <optional>

namespace bmi {

// What a terminal says of itself: the system's tcgetattr and fpathconf, or a test's.
struct terminal_probe {
  int (*get_mode)(int terminal, termios* mode);
  long (*path_limit)(int terminal, int name);
};
inline constexpr terminal_probe system_terminal{::tcgetattr, ::fpathconf};

// The most bytes of a line that the terminal open as descriptor terminal keeps before its line
// end, dropping the rest without a word, in the mode it is in now; none where it cuts nothing
// (non-canonical mode), or its mode or limit cannot be asked. This system's rule of the two
// below.
std::optional<std::size_t> terminal_line_limit(int terminal);

// Linux: in canonical mode, 4095 bytes and the line end (N_TTY_BUF_SIZE, 4096). Its
// fpathconf(_PC_MAX_CANON) answers 255, which is not what its terminals keep.
std::optional<std::size_t> linux_line_limit(int terminal,
                                            const terminal_probe& probe = system_terminal);

// Other POSIX systems (macOS, the BSDs): in canonical mode, MAX_CANON bytes as fpathconf gives
// it (1024 on macOS, 1920 on FreeBSD), less one: whether the line end counts in it is not said,
// and a line refused a byte short is better than a cut line read.
std::optional<std::size_t> max_canon_line_limit(int terminal,
                                                const terminal_probe& probe = system_terminal);

}  // namespace bmi
