// Buffered lines: one system call per buffer, not per line, and no line ever held whole.
#include "console/console.h"

#include <cstring>  // std::memmove

namespace bmi {

console::console(byte_stream& stream, std::string_view line_end)
    : stream_{stream},
      ctrl_z_ends_input_{stream.ctrl_z_ends_input()},
      line_end_is_crlf_{line_end == "\r\n"},
      cursor_{stream.is_terminal()} {
  assert(line_end == "\n" || line_end == "\r\n");
  *filled_ = scan_stop;
}

bool console::next_line_slowly() {
  while (line_ == line_state::in_line) take_more();  // the rest of the line, cut or not
  if (next_ == filled_ && !ended_) fill();
  if (next_ == filled_) {
    line_ = line_state::after_end_of_input;
    return false;
  }
  if (is_end_of_input_mark()) return false;
  line_ = line_state::in_line;
  line_length_ = 0;
  return true;
}

// The line's end is not at hand.
std::string_view console::take_more_slowly() {
  for (;;) {
    const std::string_view bytes = unread();
    if (ended_) {  // a carriage return kept back is the line's, for no line feed came
      next_ = filled_;
      line_ = line_state::after_end_of_input;
      line_length_ += bytes.size();
      return bytes;
    }
    // A carriage return at the end may belong to a line end still to come: keep it back.
    const std::size_t ready = bytes.size() - (bytes.ends_with('\r') ? 1 : 0);
    if (ready > 0) {
      next_ += ready;
      line_length_ += ready;
      return bytes.substr(0, ready);
    }
    fill();
    if (const char* line_feed = find_line_feed()) return take_to(line_feed);
  }
}

// A line of Ctrl-Z alone ends the input, where the stream marks it so: the mark is taken, and
// nothing after it is read.
bool console::is_end_of_input_mark() {
  if (!ctrl_z_ends_input_ || *next_ != '\x1a') return false;
  while (filled_ - next_ < 3 && !ended_ && find_line_feed() == nullptr) fill();
  const std::string_view line = unread().substr(0, 3);
  if (line == "\x1a" || line.starts_with("\x1a\n") || line == "\x1a\r\n") {
    ended_ = true;
    next_ = filled_;
    line_ = line == "\x1a" ? line_state::after_end_of_input : line_state::after_line_end;
    return true;
  }
  return false;
}

// Reads more input behind the few unread bytes kept back.
void console::fill() {
  // Asked before anything more goes out: input that waits now was typed before the prompt.
  const bool typed_ahead = stream_.is_terminal() && stream_.input_waiting();
  flush();                           // whoever types the next line must first see the prompt
  cursor_.read_begins(typed_ahead);  // after the flush, so that it counts the prompt as sent
  const auto kept = static_cast<std::size_t>(filled_ - next_);
  std::memmove(input_.data(), next_, kept);
  next_ = input_.data();
  filled_ = input_.data() + kept;
  const std::size_t n = stream_.read({filled_, buffer_size - kept});
  ended_ = n == 0;
  filled_ += n;
  *filled_ = scan_stop;
  line_limit_ = stream_.terminal_line_limit();  // as the terminal gave these bytes
}

void console::flush() {
  if (out_ == output_.data()) return;
  const std::string_view text{output_.data(), static_cast<std::size_t>(out_ - output_.data())};
  out_ = output_.data();  // sent or lost: a failed write is not tried again
  cursor_.sent(text);
  stream_.write(text);
}

bool console::cursor_at_line_start() const {
  assert(out_ == output_.data());
  // A line that ended with its line end: at a terminal, the Enter that ended it moved the cursor.
  return cursor_.at_line_start(line_ == line_state::after_line_end);
}

}  // namespace bmi
