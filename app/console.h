// Line input and text output over a byte stream, both buffered in a fixed amount of memory.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "app/byte_stream.h"
#include "app/screen_cursor.h"

namespace bmi {

class console {
 public:
  // The bytes of input, and of output, that the console holds at most.
  static constexpr std::size_t buffer_size = 1 << 16;

  // Lines written end with line_end: "\n" or "\r\n".
  console(byte_stream& stream, std::string_view line_end);

  // ---- Reading lines. A line ends with a line feed, or a carriage return and a line feed;
  // a last line without either still counts. Everything written goes out before the console
  // waits for input. Each throws failure{end_of_input} when the input cannot be read, and
  // failure{write_error} when output cannot be sent.

  // Moves to the next line, skipping what is left of the current one; false when the input ends
  // before the new line's first byte, or, where the stream marks the end of input with Ctrl-Z,
  // when the new line is Ctrl-Z alone.
  bool next_line();

  // The next bytes of the current line, without its line end, as many as are at hand; empty
  // once the line has ended. The view lasts until the next call.
  std::string_view read_more();

  // For a reader that takes a line in the pass that finds its end. Within a line, before any
  // read_more(): offers take(c) the line's bytes at hand one by one until it refuses one, which
  // it must do with a carriage return or a line feed. When the line ends right there, the line
  // is over and this gives it. Otherwise it gives nothing and takes nothing, and read_more()
  // hands on the line from its start.
  template <class Take>
  std::optional<std::string_view> take_line(Take&& take);

  // ---- Writing. Text goes out when the console waits for input, when the buffer is full, or
  // on flush(); each throws failure{write_error} when output cannot be sent.

  void write(std::string_view text);
  // The pieces one after another, then the line end.
  template <std::size_t count>
  void write_line(const std::array<std::string_view, count>& pieces);
  void write_line(std::string_view line) { write_line(std::array{line}); }
  void flush();

  // The most bytes of a line that the input's terminal keeps (see byte_stream).
  std::optional<std::size_t> terminal_line_limit() const { return stream_.terminal_line_limit(); }

  // Once everything is flushed: whether, where output goes to a terminal, its cursor stands at
  // a line start (see screen_cursor).
  bool cursor_at_line_start() const;

 private:
  bool next_line_slowly();
  std::string_view read_more_of_line();
  void write_through(std::string_view text);
  void end_line();
  std::string_view unread() const { return {input_.data() + begin_, end_ - begin_}; }
  bool is_end_of_input_mark();
  void fill();

  byte_stream& stream_;
  bool ctrl_z_ends_input_;
  bool line_end_is_crlf_;  // or a line feed alone
  // The input, and after it a line feed that no read delivered: a sentinel, so that a scan for
  // the line end needs no other bound.
  std::array<char, buffer_size + 1> input_;
  std::size_t begin_ = 0;  // the unread bytes are [begin_, end_)
  std::size_t end_ = 0;
  bool ended_ = false;  // the stream has no more input
  // Within a line, or after one, which ended with a line end or with the input.
  enum class line_state : std::uint8_t { in_line, after_line_end, after_end_of_input };
  line_state line_ = line_state::after_line_end;
  std::array<char, buffer_size> output_;
  std::size_t output_size_ = 0;
  screen_cursor cursor_;
};

// ---- The usual pass, inline: a line at hand, a reader's pass, writes that fit.

inline bool console::next_line() {
  if (line_ != line_state::in_line && begin_ != end_ && !ctrl_z_ends_input_) {
    line_ = line_state::in_line;
    return true;
  }
  return next_line_slowly();
}

inline std::string_view console::read_more() {
  return line_ == line_state::in_line ? read_more_of_line() : std::string_view{};
}

template <class Take>
std::optional<std::string_view> console::take_line(Take&& take) {
  assert(line_ == line_state::in_line);
  const char* const first = input_.data() + begin_;
  const char* at = first;
  while (take(*at)) {  // the sentinel line feed stops it at the latest
    assert(*at != '\n' && *at != '\r');
    ++at;
  }
  const std::string_view line{first, static_cast<std::size_t>(at - first)};
  if (*at == '\r') ++at;  // a line end only when a line feed follows
  if (at >= input_.data() + end_ || *at != '\n') return std::nullopt;
  begin_ += static_cast<std::size_t>(at - first) + 1;
  line_ = line_state::after_line_end;
  return line;
}

inline void console::write(std::string_view text) {
  if (text.size() > output_.size() - output_size_) return write_through(text);
  text.copy(output_.data() + output_size_, text.size());
  output_size_ += text.size();
}

template <std::size_t count>
void console::write_line(const std::array<std::string_view, count>& pieces) {
  for (const auto piece : pieces) write(piece);
  end_line();
}

inline void console::end_line() {
  if (output_.size() - output_size_ < 2) flush();
  if (line_end_is_crlf_) output_[output_size_++] = '\r';
  output_[output_size_++] = '\n';
}

}  // namespace bmi
