// Line input and text output over a byte stream, both buffered in a fixed amount of memory.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <numeric>  // std::accumulate
#include <optional>
#include <string_view>

#include "console/byte_stream.h"
#include "console/screen_cursor.h"

namespace bmi {

class console {
 public:
  // The bytes of input, and of output, that the console holds at most.
  static constexpr std::size_t buffer_size = 1 << 16;

  // Lines written end with line_end: "\n" or "\r\n".
  console(byte_stream& stream, std::string_view line_end);
  console(const console&) = delete;  // it points into itself
  console& operator=(const console&) = delete;

  // ---- Reading lines. A line ends with a line feed, or a carriage return and a line feed;
  // a last line without either still counts. Everything written goes out before the console
  // waits for input. Each throws failure{read_error} when the input cannot be read, and
  // failure{write_error} when output cannot be sent.

  // Moves to the next line, skipping what is left of the current one; false when the input ends
  // before the new line's first byte, or, where the stream marks the end of input with Ctrl-Z,
  // when the new line is Ctrl-Z alone.
  bool next_line();

  // The next bytes of the current line, without its line end, as many as are at hand: the rest
  // of the line whole when its line end is at hand. Empty once the line is over. The view lasts
  // until the next call.
  std::string_view read_more();
  // Whether read_more() has given all that it will of the current line: its last bytes, or as
  // many as the input keeps of a line (line_cut()).
  bool line_over() const { return line_ != line_state::in_line || line_cut(); }
  // Whether the line may have been cut where it was typed: read_more() has given as many of its
  // bytes as the input keeps of a line (line_limit()), so its end may be lost, whatever the
  // bytes say.
  bool line_cut() const { return line_limit_ && line_length_ >= *line_limit_; }
  // Whether the line's bytes so far are all it has: over, and not possibly cut.
  bool line_settled() const { return line_ != line_state::in_line && !line_cut(); }
  // The most bytes of a line that the input keeps, as it was when the current line's last bytes
  // were read: a terminal's, in the mode it was in then (see byte_stream); none where lines
  // arrive whole.
  std::optional<std::size_t> line_limit() const { return line_limit_; }

  // ---- Writing. Text goes out when the console waits for input, when room is made for more,
  // or on flush(); each throws failure{write_error} when output cannot be sent.

  // The longest line end, in bytes.
  static constexpr std::size_t longest_line_end = 2;
  // Makes room for the next bytes written, at most buffer_size. The writes check no room of
  // their own, so that a writer checks once for all it will write: lines count with
  // longest_line_end for each line end.
  void make_room(std::size_t bytes);
  void write(std::string_view text);
  // The pieces one after another, then the line end.
  template <std::size_t count>
  void write_line(const std::array<std::string_view, count>& pieces);
  void write_line(std::string_view line) {
    write(line);
    write_line_end();
  }
  void flush();
  // The line end that lines written end with.
  std::string_view written_line_end() const { return line_end_is_crlf_ ? "\r\n" : "\n"; }

  // Once everything is flushed: whether, where output goes to a terminal, its cursor stands at
  // a line start (see screen_cursor).
  bool cursor_at_line_start() const;

 private:
  bool next_line_slowly();
  // The next bytes of the current line, cut or not: what read_more() gives, and what
  // next_line() skips.
  std::string_view take_more();
  // The line feed that ends the current line, when it is at hand.
  const char* find_line_feed() const;
  // The rest of the current line, which line_feed ends, and the line is over.
  std::string_view take_to(const char* line_feed);
  std::string_view take_more_slowly();
  void write_line_end();
  std::size_t room() const {
    return static_cast<std::size_t>(output_.data() + output_.size() - out_);
  }
  std::string_view unread() const { return {next_, static_cast<std::size_t>(filled_ - next_)}; }
  bool is_end_of_input_mark();
  void fill();

  byte_stream& stream_;
  bool ctrl_z_ends_input_;
  bool line_end_is_crlf_;  // or a line feed alone
  // The input, and after it a line feed that no read delivered, so that the search for a line
  // end needs no other bound: a plain loop, faster over the few bytes of a usual line than
  // std::memchr's call (CONTRIBUTING.md, Performance).
  static constexpr char scan_stop = '\n';
  std::array<char, buffer_size + 1> input_;
  const char* next_ = input_.data();  // the unread bytes are [next_, filled_)
  char* filled_ = input_.data();
  bool ended_ = false;                     // the stream has no more input
  std::optional<std::size_t> line_limit_;  // asked of the stream as each read gave its bytes
  // Within a line, or after one, which ended with its line end or with the input.
  enum class line_state : std::uint8_t { in_line, after_line_end, after_end_of_input };
  line_state line_ = line_state::after_line_end;
  std::uint64_t line_length_ = 0;  // the bytes of the current line given, without its end
  std::array<char, buffer_size> output_;
  char* out_ = output_.data();  // where the next byte written goes
  screen_cursor cursor_;
};

// ---- The usual pass, inline: a line at hand, writes that fit.

inline bool console::next_line() {
  if (line_ != line_state::in_line && next_ != filled_ && !ctrl_z_ends_input_) {
    line_ = line_state::in_line;
    line_length_ = 0;
    return true;
  }
  return next_line_slowly();
}

inline std::string_view console::read_more() {
  if (line_cut()) return {};
  return take_more();
}

inline std::string_view console::take_more() {
  if (line_ != line_state::in_line) return {};
  if (const char* line_feed = find_line_feed()) return take_to(line_feed);
  return take_more_slowly();
}

inline const char* console::find_line_feed() const {
  const char* at = next_;
  while (*at != scan_stop) ++at;
  return at == filled_ ? nullptr : at;  // the scan stop after the input, or a line feed of it
}

inline std::string_view console::take_to(const char* line_feed) {
  std::string_view line{next_, static_cast<std::size_t>(line_feed - next_)};
  if (line.ends_with('\r')) line.remove_suffix(1);
  next_ = line_feed + 1;
  line_ = line_state::after_line_end;
  line_length_ += line.size();
  return line;
}

inline void console::make_room(std::size_t bytes) {
  assert(bytes <= buffer_size);
  if (bytes > room()) flush();
}

inline void console::write(std::string_view text) {
  assert(text.size() <= room());
  out_ = std::copy(text.begin(), text.end(), out_);
}

template <std::size_t count>
void console::write_line(const std::array<std::string_view, count>& pieces) {
  assert(std::accumulate(pieces.begin(), pieces.end(), std::size_t{0},
                         [](std::size_t bytes, std::string_view piece) {
                           return bytes + piece.size();
                         }) <= room());
  // A local cursor: a member one would be reloaded after every byte stored through it.
  char* out = out_;
  for (const auto piece : pieces) out = std::copy(piece.begin(), piece.end(), out);
  out_ = out;
  write_line_end();
}

inline void console::write_line_end() {
  assert(room() >= (line_end_is_crlf_ ? 2 : 1));
  char* out = out_;
  if (line_end_is_crlf_) *out++ = '\r';
  *out++ = '\n';
  out_ = out;
}

}  // namespace bmi
