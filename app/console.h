// Line input and text output over a byte stream, both buffered.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "app/byte_stream.h"

namespace bmi {

class console {
 public:
  explicit console(byte_stream& stream);

  // The next line, without its line end (a line feed, or a carriage return and a line feed);
  // a last line without a line end counts. The view lasts until the next call.
  // Everything written goes out before the console waits for more input.
  // Throws failure{end_of_input} when the input ends before the line's first byte.
  std::string_view read_line();

  // Text goes out when the input runs dry, when much of it is waiting, or on flush().
  void write(std::string_view text);
  void write_line(std::string_view text);
  // Throws failure{write_error} when the bytes cannot be written.
  void flush();

 private:
  void fill();

  byte_stream& stream_;
  std::unique_ptr<char[]> input_;
  std::size_t capacity_;
  std::size_t begin_ = 0;  // the unread bytes are [begin_, end_)
  std::size_t end_ = 0;
  bool ended_ = false;
  std::string output_;
};

}  // namespace bmi
