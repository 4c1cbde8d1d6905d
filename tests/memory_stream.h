// A byte stream in memory, so that tests and fuzzers can hold a whole dialogue.
#pragma once

#include <algorithm>
#include <string>

#include "app/byte_stream.h"

namespace bmi {

class memory_stream final : public byte_stream {
 public:
  // Reads come from input, at most chunk bytes at a time, to exercise buffer boundaries.
  explicit memory_stream(std::string_view input, std::size_t chunk = 1 << 16, bool console = false)
      : input_{input}, chunk_{std::max<std::size_t>(chunk, 1)}, console_{console} {}

  std::size_t read(std::span<char> into) override {
    const std::size_t n = std::min({into.size(), input_.size(), chunk_});
    input_.copy(into.data(), n);
    input_.remove_prefix(n);
    return n;
  }
  void write(std::string_view bytes) override { output.append(bytes); }
  bool is_console() const override { return console_; }

  std::string output;  // everything written

 private:
  std::string_view input_;
  std::size_t chunk_;
  bool console_;
};

}  // namespace bmi
