// A byte stream in memory, so that tests and fuzzers can hold a whole dialogue.
#pragma once

#include <algorithm>
#include <string>
#include <utility>  // std::exchange
#include <vector>

#include "console/console.h"  // console::buffer_size
#include "console/standard_io.h"
#include "failure/failure.h"

namespace bmi {

// How a memory_stream hands out its input and what it stands for.
struct memory_reads {
  std::size_t most = console::buffer_size;  // the most bytes one read gives (at least 1)
  std::vector<std::size_t> cuts = {};       // offsets in the input that no read goes past
  bool terminal = false;                    // input typed at a terminal
  bool ctrl_z_ends_input = false;           // as at the Windows console
  std::optional<std::size_t> terminal_line_limit = std::nullopt;  // as at a terminal on Linux
  // The terminal's mode changes as soon as it was asked after a read, as stty run then would:
  // asked again, it keeps nothing.
  bool mode_changes_once_asked = false;
  // The terminal's mode changes to this one while the first read waits, as a full-screen program
  // run before may leave it: asked before that read, it keeps everything.
  bool mode_changes_in_first_read = false;
  bool output_and_errors_are_terminals = false;
  // The most bytes that the output takes; a write beyond them takes what fits, then fails.
  std::size_t output_limit = std::string::npos;
};

class memory_stream final : public standard_io {
 public:
  explicit memory_stream(std::string_view input, memory_reads reads = {})
      : input_{input}, reads_{std::move(reads)} {
    reads_.most = std::max<std::size_t>(reads_.most, 1);
  }

  std::size_t read(std::span<char> into) override {
    std::size_t n = std::min({into.size(), input_.size() - taken_, reads_.most});
    for (const std::size_t cut : reads_.cuts) {
      if (cut > taken_) n = std::min(n, cut - taken_);
    }
    input_.copy(into.data(), n, taken_);
    taken_ += n;
    ++reads_made_;
    limit_asked_ = false;
    return n;
  }
  void write(std::string_view bytes) override {
    const std::size_t room = reads_.output_limit - std::min(output.size(), reads_.output_limit);
    output.append(bytes.substr(0, room));
    if (bytes.size() > room) throw failure{failure_kind::write_error, "No space left on device"};
  }
  void write_standard_error(std::string_view bytes) noexcept override { errors.append(bytes); }
  bool output_and_errors_are_terminals() const override {
    return reads_.output_and_errors_are_terminals;
  }
  bool ctrl_z_ends_input() const override { return reads_.ctrl_z_ends_input; }
  bool input_is_terminal() const override { return reads_.terminal; }
  std::optional<std::size_t> terminal_line_limit() const override {
    if (reads_.mode_changes_once_asked && std::exchange(limit_asked_, true)) return std::nullopt;
    if (reads_.mode_changes_in_first_read && reads_made_ == 0) return std::nullopt;
    return reads_.terminal_line_limit;
  }

  std::size_t taken() const { return taken_; }  // the input's bytes that reads have given

  std::string output;  // everything written
  std::string errors;  // everything written to the error stream

 private:
  std::string_view input_;
  std::size_t taken_ = 0;
  std::size_t reads_made_ = 0;
  memory_reads reads_;
  mutable bool limit_asked_ = false;  // since the last read
};

// A Windows console in memory: a terminal where Ctrl-Z ends the input.
inline memory_reads windows_console(std::vector<std::size_t> cuts = {}) {
  return {.cuts = std::move(cuts), .terminal = true, .ctrl_z_ends_input = true};
}

}  // namespace bmi
