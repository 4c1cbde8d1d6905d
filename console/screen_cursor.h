// Where the cursor of a screen stands: whether a report written now starts a line of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bmi {

// Keeps track of what a person sees at a terminal, from what the console tells it: the output
// that went out, and when each read of the input began. A terminal shows each line as it is
// typed, so the cursor stands at a line start after a line written, and also after a prompt
// whose answer was typed once the prompt was out and ended with a line end.
class screen_cursor {
 public:
  // input_is_terminal: the input is typed at a terminal, which shows it.
  explicit screen_cursor(bool input_is_terminal) : input_is_terminal_{input_is_terminal} {}

  // bytes went out.
  void sent(std::string_view bytes) {
    if (bytes.empty()) return;
    sent_ += bytes.size();
    sent_ends_line_ = bytes.back() == '\n';
  }
  // A read of the input begins; typed_ahead: input was waiting already, typed before anything
  // asked for it.
  void read_begins(bool typed_ahead) {
    sent_when_read_began_ = typed_ahead ? std::nullopt : std::optional{sent_};
  }

  // Whether the cursor stands at a line start, once all output has gone out; answer_ended: the
  // last line read ended with a line end (not with the input).
  bool at_line_start(bool answer_ended) const {
    return sent_ends_line_ ||
           (input_is_terminal_ && answer_ended && sent_when_read_began_ == sent_);
  }

 private:
  bool input_is_terminal_;
  std::uint64_t sent_ = 0;      // bytes sent
  bool sent_ends_line_ = true;  // what went out last ends a line, or nothing did
  // How much had gone out when the last read began with nothing typed ahead, or none.
  std::optional<std::uint64_t> sent_when_read_began_;
};

}  // namespace bmi
