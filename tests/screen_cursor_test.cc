// Where the cursor of a screen stands after what went out and what was read.
#include "console/screen_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/testing/transcript.h"

namespace bmi {
namespace {

using harness::height_prompt, harness::separator, harness::weight_prompt;

// One thing that happened, in order.
struct event {
  // Both kinds of read are replayed through the cursor's read_begins; typed_ahead is the one that
  // passes true.
  enum { sent, read_begins, typed_ahead } what;
  std::string_view bytes = {};  // what was sent
};

// One row of the table: how the cursor is made, what it is told in order, and the flag and
// expected result of the one question asked at the end.
struct cursor_case {
  const char* name;
  bool input_is_terminal;
  std::vector<event> events;
  bool answer_ended;  // the last line read ended with a line end
  bool at_line_start;
};

// Rows whose names begin with dots repeat the prompt and read of "a prompt, then an answer typed
// after it" and change one thing: the line end, the terminal or the typing ahead. Each change
// alone turns the result from true to false.
TEST(ScreenCursor, StandsAtALineStartAfterALineOrAnAnswerTypedAfterItsPrompt) {
  constexpr auto sent = event::sent;
  const cursor_case cases[] = {
      {"nothing yet", true, {}, true, true},
      {"a line", false, {{sent, separator}}, false, true},
      {"a prompt", false, {{sent, height_prompt}}, true, false},
      {"a prompt, then an answer typed after it",
       true,
       {{sent, height_prompt}, {event::read_begins}},
       true,
       true},
      {"... ended by the end of input, not a line end",
       true,
       {{sent, height_prompt}, {event::read_begins}},
       false,
       false},
      {"... not at a terminal, which shows nothing typed",
       false,
       {{sent, height_prompt}, {event::read_begins}},
       true,
       false},
      {"... typed ahead of the prompt",
       true,
       {{sent, height_prompt}, {event::typed_ahead}},
       true,
       false},
      {"a read before the prompt went out",
       true,
       {{event::read_begins}, {sent, weight_prompt}},
       true,
       false},
      {"a prompt after the answer's read, without a read of its own",
       true,
       {{sent, height_prompt}, {event::read_begins}, {sent, weight_prompt}},
       true,
       false},
      {"an empty write changes nothing",
       true,
       {{sent, height_prompt}, {event::read_begins}, {sent, ""}},
       true,
       true},
      {"a line after a prompt", false, {{sent, height_prompt}, {sent, "x\n"}}, false, true},
  };
  for (const auto& [name, terminal, events, answer_ended, at_line_start] : cases) {
    SCOPED_TRACE(name);
    // A new cursor for each row, so that nothing sent or read in one row carries over into the
    // next.
    screen_cursor cursor{terminal};
    for (const auto& [what, bytes] : events) {
      if (what == event::sent) {
        cursor.sent(bytes);
      } else {
        cursor.read_begins(what == event::typed_ahead);
      }
    }
    // Asked once, after the last event; the bare at_line_start is the row's expected value, not
    // the method.
    EXPECT_EQ(cursor.at_line_start(answer_ended), at_line_start);
  }
}

}  // namespace
}  // namespace bmi
