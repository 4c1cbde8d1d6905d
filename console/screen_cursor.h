// Where the cursor of a screen stands: whether a report written now starts a line of its own.
#pragma once

#include <string_view>

namespace bmi {

// Keeps track of what a person sees at a terminal, from what the console tells it: the output
// that went out, and when each read of the input began. A terminal shows each line as it is
// typed, so the cursor stands at a line start after a line written, and also when, after the
// last output, a line was typed and ended with Enter.
class screen_cursor {
 public:
  // input_is_terminal: the input is typed at a terminal, which shows it.
  explicit screen_cursor(bool input_is_terminal) : input_is_terminal_{input_is_terminal} {}

  // bytes went out.
  void sent(std::string_view bytes) {
    if (bytes.empty()) return;
    sent_ends_line_ = bytes.back() == '\n';
    typed_line_shows_last_ = false;
  }
  // A read of the input begins, any read, within a line too; typed_ahead: input was waiting
  // already, typed before anything asked for it. Without it, what is typed now shows after all
  // the output so far.
  void read_begins(bool typed_ahead) { typed_line_shows_last_ = !typed_ahead; }

  // Whether the cursor stands at a line start, once all output has gone out; line_ended: the
  // last line read ended with a line end (not with the input).
  bool at_line_start(bool line_ended) const {
    return sent_ends_line_ || (input_is_terminal_ && line_ended && typed_line_shows_last_);
  }

 private:
  bool input_is_terminal_;
  bool sent_ends_line_ = true;  // what went out last ends a line, or nothing did
  // The last read began with nothing typed ahead, and nothing went out after it: the line read
  // then, typed after all the output, is what the screen shows last.
  bool typed_line_shows_last_ = false;
};

}  // namespace bmi
