// Standard input, output and error as the console sees them, their bytes and the terminal
// under them: the standard handles, or memory in tests.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace bmi {

class standard_io {
 public:
  virtual ~standard_io() = default;
  // Reads what is there, at most into.size() bytes, waiting if nothing is; 0 at the end of the
  // input. Throws failure{read_error} with the system's reason when the input cannot be read.
  virtual std::size_t read(std::span<char> into) = 0;
  // Writes all of bytes to standard output. Throws failure{write_error} with the system's reason
  // when that fails; what was taken before the failure stays written.
  virtual void write(std::string_view bytes) = 0;
  // Writes bytes to standard error as far as it can: there is nowhere left to report that
  // this fails.
  virtual void write_standard_error(std::string_view bytes) noexcept = 0;
  // Whether a line of Ctrl-Z alone marks the end of the input, as at the Windows console.
  virtual bool ctrl_z_ends_input() const { return false; }
  // Whether the input is a terminal, which shows each line as it is typed.
  virtual bool input_is_terminal() const { return false; }
  // Whether the output and the error stream both go to a terminal, where a report follows
  // whatever the screen shows last.
  virtual bool output_and_errors_are_terminals() const { return false; }
  // Whether input waits to be read, typed before anything asked for it. Asked only at a terminal.
  virtual bool input_waiting() { return false; }
  // The most bytes of a line that the terminal keeps before its line end, dropping the rest
  // without a word, in the mode it is in when asked; none where lines arrive whole.
  virtual std::optional<std::size_t> terminal_line_limit() const { return std::nullopt; }
};

}  // namespace bmi
