// A byte stream in memory, so that tests and fuzzers can hold a whole dialogue.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/byte_stream.h"

namespace bmi {

class memory_stream final : public byte_stream {
 public:
  // Reads come from input, at most chunk bytes at a time, to exercise buffer boundaries, and
  // none goes past any of the offsets in cuts. A console is a Windows console, a terminal.
  explicit memory_stream(std::string_view input, std::size_t chunk = 1 << 16, bool console = false,
                         std::vector<std::size_t> cuts = {})
      : input_{input},
        chunk_{std::max<std::size_t>(chunk, 1)},
        console_{console},
        cuts_{std::move(cuts)} {}

  std::size_t read(std::span<char> into) override {
    std::size_t n = std::min({into.size(), input_.size() - taken_, chunk_});
    for (const std::size_t cut : cuts_) {
      if (cut > taken_) n = std::min(n, cut - taken_);
    }
    input_.copy(into.data(), n, taken_);
    taken_ += n;
    return n;
  }
  void write(std::string_view bytes) override { output.append(bytes); }
  bool is_console() const override { return console_; }
  bool is_terminal() const override { return console_; }

  std::string output;  // everything written

 private:
  std::string_view input_;
  std::size_t taken_ = 0;
  std::size_t chunk_;
  bool console_;
  std::vector<std::size_t> cuts_;
};

}  // namespace bmi
