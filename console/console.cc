// Buffered lines: one system call per buffer, not per line, and no line ever held whole.
#include "console/console.h"

#include <cstring>  // std::memmove

namespace bmi {

console::console(standard_io& stream, std::string_view line_end)
    : stream_{stream},
      ctrl_z_ends_input_{stream.ctrl_z_ends_input()},
      line_end_is_crlf_{line_end == "\r\n"},
      cursor_{stream.input_is_terminal()} {
  assert(line_end == "\n" || line_end == "\r\n");
  *filled_ = scan_stop;
}

namespace {

// The end-of-input mark of a Windows console: Ctrl-Z alone on its line.
constexpr char ctrl_z = '\x1a';
// The mark and the longest line end after it: as many bytes as tell whether it stands alone.
constexpr std::size_t mark_line_bytes = 1 + console::longest_line_end;
// The unread bytes moved to the buffer's start before a read, at most: the carriage return that
// read_more_reading_on holds back, or the Ctrl-Z and carriage return that
// take_end_of_input_mark reads for while fewer than mark_line_bytes are unread. So a read
// always has room: one given none would return 0, which means the end of input.
constexpr std::size_t most_kept_bytes = mark_line_bytes - 1;

}  // namespace

bool console::next_line_slowly() {
  while (position_ == read_position::in_line)
    read_more_past_limit();  // the rest of the line is skipped
  if (next_ == filled_ && !input_ended_) fill();
  if (next_ == filled_) {
    position_ = read_position::after_end_of_input;
    return false;
  }
  if (take_end_of_input_mark()) return false;  // which may read on, to see the mark alone
  position_ = read_position::in_line;
  line_length_ = 0;
  return true;
}

std::string_view console::read_more_reading_on() {
  for (;;) {
    const std::string_view bytes = unread();
    if (input_ended_) {  // a carriage return kept back is the line's, for no line feed came
      next_ = filled_;
      position_ = read_position::after_end_of_input;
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
    if (const char* line_feed = find_line_feed()) return read_to(line_feed);
  }
}

// Nothing after the mark is read: whoever typed it waits for no more.
bool console::take_end_of_input_mark() {
  if (!ctrl_z_ends_input_ || *next_ != ctrl_z) return false;
  while (unread().size() < mark_line_bytes && !input_ended_ && find_line_feed() == nullptr) fill();
  const std::string_view after_mark = unread().substr(1, mark_line_bytes - 1);
  const bool input_ends_at_mark = after_mark.empty();
  const bool mark_alone =
      input_ends_at_mark || after_mark.starts_with('\n') || after_mark == "\r\n";
  if (!mark_alone) return false;
  input_ended_ = true;
  next_ = filled_;
  position_ =
      input_ends_at_mark ? read_position::after_end_of_input : read_position::after_line_end;
  return true;
}

void console::fill() {
  send_output_before_reading();
  move_unread_to_start();
  read_behind_unread();
}

// Whoever types the next line must first see the prompt.
void console::send_output_before_reading() {
  // Asked before anything more goes out: input that waits now was typed before the prompt.
  const bool typed_ahead = stream_.input_is_terminal() && stream_.input_waiting();
  flush();
  cursor_.read_begins(typed_ahead);  // after the flush, so that it counts the prompt as sent
}

// The few unread bytes kept back, a carriage return or the start of a line, go first.
void console::move_unread_to_start() {
  const std::size_t kept = unread().size();
  assert(kept <= most_kept_bytes);
  std::memmove(input_.data(), next_, kept);
  next_ = input_.data();
  filled_ = input_.data() + kept;
}

void console::read_behind_unread() {
  const auto kept = static_cast<std::size_t>(filled_ - input_.data());
  const std::size_t n = stream_.read({filled_, buffer_size - kept});
  input_ended_ = n == 0;
  filled_ += n;
  *filled_ = scan_stop;
  // Asked after the read, not before: the terminal's mode may change while the read waits (a
  // full-screen program run before may leave it so), and the limit is the one it had as it gave
  // these bytes.
  terminal_line_limit_ = stream_.terminal_line_limit();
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
  return cursor_.at_line_start(position_ == read_position::after_line_end);
}

}  // namespace bmi
