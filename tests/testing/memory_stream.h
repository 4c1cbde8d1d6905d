// A byte stream in memory, so that tests and fuzzers can hold a whole dialogue.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/byte_stream.h"
#include "app/console.h"  // console::buffer_size

namespace bmi {

// How a memory_stream hands out its input and what it stands for.
struct memory_reads {
  std::size_t most = console::buffer_size;  // the most bytes one read gives (at least 1)
  std::vector<std::size_t> cuts = {};       // offsets in the input that no read goes past
  bool terminal = false;                    // input typed at a terminal
  bool ctrl_z_ends_input = false;           // as at the Windows console
  std::optional<std::size_t> terminal_line_limit = std::nullopt;  // as at a terminal on Linux
};

class memory_stream final : public byte_stream {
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
    return n;
  }
  void write(std::string_view bytes) override { output.append(bytes); }
  bool ctrl_z_ends_input() const override { return reads_.ctrl_z_ends_input; }
  bool is_terminal() const override { return reads_.terminal; }
  std::optional<std::size_t> terminal_line_limit() const override {
    return reads_.terminal_line_limit;
  }

  std::string output;  // everything written

 private:
  std::string_view input_;
  std::size_t taken_ = 0;
  memory_reads reads_;
};

// A Windows console in memory: a terminal where Ctrl-Z ends the input.
inline memory_reads windows_console(std::vector<std::size_t> cuts = {}) {
  return {.cuts = std::move(cuts), .terminal = true, .ctrl_z_ends_input = true};
}

}  // namespace bmi
