// The raw bytes under the console: standard input and output, or memory in tests.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace bmi {

class byte_stream {
 public:
  virtual ~byte_stream() = default;
  // Reads what is there, at most into.size() bytes, waiting if nothing is; 0 at the end of
  // the input or on a read error.
  virtual std::size_t read(std::span<char> into) = 0;
  // Writes all of bytes; false if that failed.
  virtual bool write(std::string_view bytes) = 0;
};

}  // namespace bmi
