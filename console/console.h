// Line input and text output over the standard streams (standard_io), both buffered in a fixed
// amount of memory.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <numeric>  // std::accumulate
#include <optional>
#include <string_view>

#include "console/screen_cursor.h"
#include "console/standard_io.h"

namespace bmi {

class console {
 public:
  // The bytes of input, and of output, that the console holds at most: what a Linux pipe holds
  // by default, so that one read takes all that a writer has put in it, and more than a pass
  // writes (app/dialogue.cc asserts that).
  static constexpr std::size_t buffer_size = 1 << 16;

  // Lines written end with line_end: "\n" or "\r\n".
  console(standard_io& stream, std::string_view line_end);
  console(const console&) = delete;  // it points into itself
  console& operator=(const console&) = delete;

  // ---- Reading lines. A line ends with a line feed, or a carriage return and a line feed;
  // a last line without either still counts. Everything written goes out before the console
  // waits for input. next_line() and read_more() throw failure{read_error} when the input cannot
  // be read, and failure{write_error} when output cannot be sent.

  // Moves to the next line, skipping what is left of the current one; false when the input ends
  // before the new line's first byte, or, where the stream marks the end of input with Ctrl-Z,
  // when the new line is Ctrl-Z alone.
  bool next_line();

  // What the bytes of the current line given so far are: the line goes on past them, or they are
  // the whole line, or they are as many as the input keeps of a line (terminal_line_limit()), so
  // that its end may have been lost where it was typed, whatever the bytes say.
  enum class line_status : std::uint8_t { going_on, ended, possibly_cut };

  // The next bytes of the current line, without its line end, as many as are at hand: the rest
  // of the line whole when its line end is at hand. An empty view where this call finds the
  // line's end and nothing before it, and once the line is not going_on. The view lasts until
  // the next read_more() or next_line().
  std::string_view read_more();
  // What the current line is, as far as read_more() has given it.
  line_status current_line_status() const {
    if (terminal_line_limit_ && line_length_ >= *terminal_line_limit_) {
      return line_status::possibly_cut;
    }
    return position_ == read_position::in_line ? line_status::going_on : line_status::ended;
  }
  // The most bytes of a line that a terminal keeps, in the mode it was in when the current
  // line's last bytes were read (see standard_io); none where lines arrive whole.
  std::optional<std::size_t> terminal_line_limit() const { return terminal_line_limit_; }

  // ---- Writing. Text goes out when the console waits for input, when room is made for more,
  // or on flush(); each throws failure{write_error} when output cannot be sent.

  // The longest line end, in bytes.
  static constexpr std::size_t longest_line_end = std::string_view{"\r\n"}.size();
  // Makes room for the next bytes written, at most buffer_size. The writes check no room of
  // their own, so that a writer checks once for all it will write: lines count with
  // longest_line_end for each line end. A write beyond the room made is a bug that only the
  // assertions of a test build catch.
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
  // The next bytes of the current line, past the terminal's limit too: what read_more() gives
  // within it, and what next_line() skips.
  std::string_view read_more_past_limit();
  // The line feed that ends the current line, when it is at hand.
  const char* find_line_feed() const;
  // The bytes before line_feed, less a final carriage return, which end the current line.
  std::string_view read_to(const char* line_feed);
  // The next bytes of the current line when its line end is not at hand: those at hand, or
  // where none are, the next ones read.
  std::string_view read_more_reading_on();
  void write_line_end();
  std::size_t room() const {
    return static_cast<std::size_t>(output_.data() + output_.size() - out_);
  }
  std::string_view unread() const { return {next_, static_cast<std::size_t>(filled_ - next_)}; }
  // Where the stream marks the end of input with a line of Ctrl-Z alone: whether the next line
  // is that mark, which is then taken, and the input has ended.
  bool take_end_of_input_mark();
  // Reads more input behind the unread bytes, once whoever types it has seen every prompt.
  void fill();
  void send_output_before_reading();
  void move_unread_to_start();
  void read_behind_unread();

  standard_io& stream_;
  bool ctrl_z_ends_input_;
  bool line_end_is_crlf_;  // or a line feed alone
  // The input, and after it a line feed that no read delivered, so that the search for a line
  // end needs no other bound: a plain loop, faster over the few bytes of a usual line than
  // std::memchr's call (CONTRIBUTING.md, Performance).
  static constexpr char scan_stop = '\n';
  std::array<char, buffer_size + 1> input_;
  const char* next_ = input_.data();  // the unread bytes are [next_, filled_)
  char* filled_ = input_.data();      // where scan_stop stands, but while a read is made

  // No more input is read: the stream gave no bytes, or the Ctrl-Z mark was taken.
  bool input_ended_ = false;
  // Asked of the stream after each read, as the terminal gave that read's bytes.
  std::optional<std::size_t> terminal_line_limit_;
  // Where reading stands: within a line, or after one, which ended with its line end or with
  // the input.
  enum class read_position : std::uint8_t { in_line, after_line_end, after_end_of_input };
  read_position position_ = read_position::after_line_end;
  // The bytes of the current line given, without its end: 64 bits, so that on a 32-bit system
  // a skipped line of gigabytes does not wrap back under the terminal's limit.
  std::uint64_t line_length_ = 0;
  std::array<char, buffer_size> output_;
  char* out_ = output_.data();  // where the next byte written goes
  screen_cursor cursor_;
};

// ---- The usual pass, inline: a line at hand, writes that fit.

inline bool console::next_line() {
  // The usual case: the last line was read to its end, the next one's first byte is at hand,
  // and no Ctrl-Z can end the input (where one may, the next line may be that mark: the slow
  // way looks).
  if (position_ != read_position::in_line && next_ != filled_ && !ctrl_z_ends_input_) {
    position_ = read_position::in_line;
    line_length_ = 0;
    return true;
  }
  return next_line_slowly();
}

inline std::string_view console::read_more() {
  if (current_line_status() == line_status::possibly_cut) return {};
  return read_more_past_limit();
}

inline std::string_view console::read_more_past_limit() {
  if (position_ != read_position::in_line) return {};
  if (const char* line_feed = find_line_feed()) return read_to(line_feed);
  return read_more_reading_on();
}

inline const char* console::find_line_feed() const {
  const char* at = next_;
  while (*at != scan_stop) ++at;
  return at == filled_ ? nullptr : at;  // the scan stop after the input, or a line feed of it
}

inline std::string_view console::read_to(const char* line_feed) {
  std::string_view line{next_, static_cast<std::size_t>(line_feed - next_)};
  if (line.ends_with('\r')) line.remove_suffix(1);
  next_ = line_feed + 1;
  position_ = read_position::after_line_end;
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
  assert(room() >= written_line_end().size());
  char* out = out_;
  if (line_end_is_crlf_) *out++ = '\r';
  *out++ = '\n';
  out_ = out;
}

}  // namespace bmi
