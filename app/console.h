// Line input and text output over a byte stream, both buffered in a fixed amount of memory.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "app/byte_stream.h"

namespace bmi {

class console {
 public:
  // Lines written end with line_end, "\n" or "\r\n".
  console(byte_stream& stream, std::string_view line_end);

  // Moves to the next line, skipping what is left of the current one; false when the input ends
  // before the new line's first byte, or, at a console that marks the end of input so, when the
  // new line is Ctrl-Z alone. A line ends with a line feed, or a carriage return and a line
  // feed; a last line without either still counts.
  // Everything written goes out before the console waits for input.
  // Throws failure{end_of_input} when the input cannot be read, failure{write_error} when
  // output cannot be sent.
  bool next_line() {
    if (line_ != line_state::in_line && begin_ != end_ && !at_console_) {  // the usual case
      line_ = line_state::in_line;
      return true;
    }
    return next_line_slowly();
  }
  // The next bytes of the current line, without its line end, as many as are at hand; empty
  // once the line has ended. The view lasts until the next call. Throws as next_line().
  std::string_view read_more() {
    return line_ == line_state::in_line ? read_more_of_line() : std::string_view{};
  }

  // For readers that take a line in the same pass that finds its end: offers the bytes at hand
  // from the start of the line just begun to take(c), one by one, up to the first that it
  // refuses. When that is where the line ends, the line is over: the line, without its line
  // end. Nothing, and nothing taken, when it is not, or when the line end is not yet at hand;
  // read_more() then hands on the line from its start.
  template <class Take>
  std::optional<std::string_view> take_line(Take&& take) {
    const char* const first = input_.data() + begin_;
    const char* at = first;
    while (*at != '\n' && take(*at)) ++at;  // the sentinel stops it at the latest
    const std::string_view line{first, static_cast<std::size_t>(at - first)};
    if (*at == '\r') {
      ++at;  // only as the start of "\r\n"
    } else if (line.ends_with('\r')) {
      return std::nullopt;  // take was given the line end's carriage return
    }
    const char* const last = input_.data() + end_;
    if (at >= last || *at != '\n') return std::nullopt;
    begin_ += static_cast<std::size_t>(at - first) + 1;
    line_ = line_state::after_line_end;
    return line;
  }

  // Text goes out when the console waits for input, when the buffer is full, or on flush().
  // Each throws failure{write_error} when output cannot be sent.
  void write(std::string_view text) {
    if (text.size() > output_.size() - output_size_) return write_through(text);
    text.copy(output_.data() + output_size_, text.size());
    output_size_ += text.size();
  }
  template <std::size_t count>
  void write_line(const std::array<std::string_view, count>& pieces) {
    std::size_t size = line_end_size_;
    for (const auto piece : pieces) size += piece.size();
    if (size + line_end_.size() > output_.size() - output_size_) {
      for (const auto piece : pieces) write(piece);
      return end_line();
    }
    // The usual case, through a local cursor: a member would be reloaded after every byte copy.
    // Both bytes of line_end_ go, a copy of fixed size: where the line end is one byte, the
    // second lies beyond output_size_ and the next write covers it.
    char* cursor = output_.data() + output_size_;
    for (const auto piece : pieces) cursor = std::copy(piece.begin(), piece.end(), cursor);
    std::copy(line_end_.begin(), line_end_.end(), cursor);
    output_size_ += size;
  }
  void write_line(std::string_view line) { write_line(std::array{line}); }
  void flush();

  // Whether the last text written ended a line (true before anything is written).
  bool at_line_start() const {
    return output_size_ == 0 ? sent_ends_line_ : output_[output_size_ - 1] == '\n';
  }
  // Whether, where output goes to a terminal, its cursor stands at a line start: after a line
  // written, or after a prompt whose answer a person typed at a terminal once the prompt was
  // out, ending it with a line end that the terminal showed.
  bool cursor_at_line_start() const;

 private:
  bool next_line_slowly();
  std::string_view read_more_of_line();
  void write_through(std::string_view text);
  void end_line() {
    if (output_.size() - output_size_ >= line_end_.size()) {  // both bytes, as in write_line
      std::copy_n(line_end_.data(), line_end_.size(), output_.data() + output_size_);
      output_size_ += line_end_size_;
    } else {
      write({line_end_.data(), line_end_size_});
    }
  }
  std::string_view unread() const { return {input_.data() + begin_, end_ - begin_}; }
  bool is_end_of_input_mark();
  void fill();

  byte_stream& stream_;
  bool at_console_;
  std::array<char, 2> line_end_{};  // "\n" or "\r\n"
  std::size_t line_end_size_;
  static constexpr std::size_t buffer_size = 1 << 16;
  // The input, and after it a line feed that no read delivered: a sentinel, so that a scan for
  // the line end needs no other bound.
  std::array<char, buffer_size + 1> input_;
  std::size_t begin_ = 0;  // the unread bytes are [begin_, end_)
  std::size_t end_ = 0;
  bool ended_ = false;  // the stream has no more input
  // Within a line, or after one, which ended with a line end or with the input.
  enum class line_state : std::uint8_t { in_line, after_line_end, after_end_of_input };
  line_state line_ = line_state::after_line_end;
  bool at_terminal_;
  // How much output had gone when the last read began with no input typed ahead, or none.
  std::optional<std::uint64_t> read_after_;
  std::uint64_t sent_ = 0;  // bytes sent
  std::array<char, buffer_size> output_;
  std::size_t output_size_ = 0;
  bool sent_ends_line_ = true;  // what went out last ends with a line end, or nothing did
};

}  // namespace bmi
