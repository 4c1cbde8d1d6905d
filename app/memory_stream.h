// A byte stream in memory, so that tests and fuzzers can hold a whole dialogue.
#pragma once

#include <algorithm>
#include <string>

#include "app/byte_stream.h"

namespace bmi {

class memory_stream final : public byte_stream {
 public:
  // Reads come from input, at most chunk bytes at a time, to exercise buffer boundaries.
  explicit memory_stream(std::string_view input, std::size_t chunk = 1 << 16)
      : input_{input}, chunk_{std::max<std::size_t>(chunk, 1)} {}

  std::size_t read(std::span<char> into) override {
    const std::size_t n = std::min({into.size(), input_.size(), chunk_});
    input_.copy(into.data(), n);
    input_.remove_prefix(n);
    return n;
  }
  bool write(std::string_view bytes) override {
    output.append(bytes);
    return true;
  }

  std::string output;  // everything written

 private:
  std::string_view input_;
  std::size_t chunk_;
};

}  // namespace bmi
