// The standard handles of the process: the one part of the program that differs by platform.
// The build compiles one implementation: standard_streams_posix.cc or _windows.cc.
#pragma once

#include <string_view>

#include "app/byte_stream.h"
#include "app/utf8_from_utf16.h"

namespace bmi {

// The most bytes of a line that a terminal keeps, in its usual mode, on this system: 4095 on
// Linux; none known elsewhere. The build picks terminal_line_limit_linux.cc or _none.cc.
std::optional<std::size_t> typed_line_limit();

// Standard input and standard output, unbuffered; the console buffers.
class standard_streams final : public byte_stream {
 public:
  standard_streams();
  std::size_t read(std::span<char> into) override;
  void write(std::string_view bytes) override;
  bool ctrl_z_ends_input() const override { return ctrl_z_ends_input_; }
  bool is_terminal() const override { return terminal_; }
  bool input_waiting() override;
  std::optional<std::size_t> terminal_line_limit() const override {
    return terminal_ ? typed_line_limit() : std::nullopt;
  }

 private:
  bool ctrl_z_ends_input_ = false;
  bool terminal_ = false;
  utf8_from_utf16 console_text_;  // the Windows console's text, read as UTF-16
};

// The platform's line end: "\n", or "\r\n" on Windows.
extern const std::string_view native_line_end;

// Whether standard output and standard error both go to a terminal, where a report follows
// whatever the screen shows last.
bool output_and_errors_are_terminals();

// Writes text to standard error as far as it can: there is nowhere left to report a failure.
void write_standard_error(std::string_view text) noexcept;

// Where the program has a console window of its own, which would close unread as it ends
// (Windows, started from Explorer): asks, on that console, for Enter, and waits for it.
// Nothing anywhere else.
void hold_window_open();

}  // namespace bmi
