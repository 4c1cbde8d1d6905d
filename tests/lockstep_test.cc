// A client that types each answer only after it has seen the prompt, through a pipe and through
// a terminal: a program that keeps a prompt in its buffer while it waits makes it time out.
// POSIX only: pipes, pseudo-terminals and fork.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest-spi.h>  // EXPECT_NONFATAL_FAILURE
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/testing/process.h"
#include "tests/testing/run_bmi.h"  // executable_path
#include "tests/testing/same_text.h"
#include "tests/testing/transcript.h"
#include "tests/testing/unicode_reference.h"

namespace bmi::harness {
namespace {

using namespace std::chrono_literals;
using reference::utf8;

// How long a test waits for the program to show what it expects.
constexpr std::chrono::milliseconds usual_patience = 5s;

enum class channel {
  pipes,
  pipes_with_errors,   // and standard error to a pipe of its own
  non_blocking_pipes,  // left non-blocking, as a careless parent may hand them over
  terminal,            // standard input, output and error on one pseudo-terminal
  // The same in non-canonical mode (stty -icanon): the terminal hands every key on as it comes.
  noncanonical_terminal,
  pipe_to_terminal,  // standard input from a pipe, output and error on a pseudo-terminal
  // One of output and error on a pseudo-terminal, the other to a pipe, input from a pipe.
  output_to_terminal,
  errors_to_terminal,
  // Standard input and error on a pseudo-terminal, output to a pipe of its own (bmi > file).
  output_to_pipe,
};

// bmi started with its standard streams on pipes or on a pseudo-terminal, as the channel says.
// Its standard output (or, with errors_to_terminal, the terminal) is read as it comes; what
// goes to a pipe of standard error is read once it ends.
class conversation {
 public:
  explicit conversation(channel through, std::vector<std::string> command = bmi_command(),
                        std::chrono::milliseconds patience = usual_patience)
      : patience_{patience} {
    const bool one_terminal =
        through == channel::terminal || through == channel::noncanonical_terminal;
    const bool input_terminal = one_terminal || through == channel::output_to_pipe;
    const bool output_terminal = one_terminal || through == channel::pipe_to_terminal ||
                                 through == channel::output_to_terminal;
    const bool errors_terminal = output_terminal ? through != channel::output_to_terminal
                                                 : through == channel::errors_to_terminal ||
                                                       through == channel::output_to_pipe;
    int child_in = -1, child_out = -1, child_errors = STDERR_FILENO;
    std::optional<pseudo_terminal> screen;
    if (output_terminal || errors_terminal) screen = open_pseudo_terminal();
    if (output_terminal) {
      from_ = screen->controller, child_out = screen->terminal;
    } else if (through == channel::output_to_pipe) {  // the screen is what the test reads
      const pipe_ends out = open_pipe();
      output_ = out.read, child_out = out.write;
      from_ = screen->controller;
    } else {
      const pipe_ends out = open_pipe();
      from_ = out.read, child_out = out.write;
    }
    if (through == channel::noncanonical_terminal) {
      termios mode{};
      ::tcgetattr(screen->terminal, &mode);
      mode.c_lflag &= ~tcflag_t{ICANON};
      ::tcsetattr(screen->terminal, TCSANOW, &mode);
    }
    if (input_terminal) {
      to_ = screen->controller, child_in = screen->terminal;
    } else {
      const pipe_ends in = open_pipe();
      child_in = in.read, to_ = in.write;
    }
    if (errors_terminal) {
      child_errors = screen->terminal;
      if (!output_terminal && !input_terminal) errors_ = screen->controller;
    } else if (through == channel::output_to_terminal || through == channel::errors_to_terminal ||
               through == channel::pipes_with_errors) {
      const pipe_ends error_pipe = open_pipe();
      errors_ = error_pipe.read, child_errors = error_pipe.write;
    }
    if (through == channel::non_blocking_pipes) {
      ::fcntl(child_in, F_SETFL, O_NONBLOCK);
      ::fcntl(child_out, F_SETFL, O_NONBLOCK);
    }
    pid_ = start_program(std::move(command), {child_in, child_out, child_errors}, [&] {
      if (screen) {
        ::setsid();  // the terminal becomes the controlling one, as at a real console
        ::ioctl(screen->terminal, TIOCSCTTY, 0);
      }
    });
    for (const int end : {child_in, child_out, child_errors}) {
      if (end != STDERR_FILENO && end != to_ && end != from_) ::close(end);
    }
    if (screen && screen->terminal != child_out && screen->terminal != child_errors) {
      ::close(screen->terminal);
    }
  }
  ~conversation() {
    for (const int end : {to_, from_ == to_ ? -1 : from_, errors_, output_}) {
      if (end >= 0) ::close(end);
    }
    if (pid_ > 0) {  // the conversation broke off: do not wait on a program that may hang
      ::kill(pid_, SIGKILL);
      wait_for_exit(pid_);
    }
  }
  conversation(const conversation&) = delete;
  conversation& operator=(const conversation&) = delete;

  // Reads until the output so far ends with text; false if that has not come in time.
  bool wait_for(std::string_view text) {
    return wait_until([&] { return transcript.ends_with(text); });
  }
  // Reads until done() holds, asking it at least every few milliseconds; false if it has not
  // held in time, or the output has ended.
  template <class done_function>
  bool wait_until(done_function&& done) {
    return wait_until(std::forward<done_function>(done), patience_);
  }
  template <class done_function>
  bool wait_until(done_function&& done, std::chrono::milliseconds patience) {
    constexpr auto asked_again = 20ms;  // for what no output shows, such as the terminal's mode
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left <= 0ms) return false;
      pollfd ready{from_, POLLIN, 0};
      const int events = ::poll(&ready, 1, static_cast<int>(std::min(left, asked_again).count()));
      if (events < 0) return false;
      if (events == 0) continue;
      char bytes[4096];
      const ssize_t n = ::read(from_, bytes, sizeof bytes);
      if (n <= 0) return false;
      transcript.append(bytes, static_cast<std::size_t>(n));
    }
    return true;
  }

  void type(std::string_view line) const { send(std::string{line} + "\n"); }
  // Writes what the program takes of bytes before it ends.
  void offer(std::string_view bytes) const {
    for (ssize_t n = 0; !bytes.empty() && (n = ::write(to_, bytes.data(), bytes.size())) > 0;) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  void send(std::string_view bytes) const {
    ASSERT_EQ(::write(to_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // Sends the input a few thousand bytes at a time and takes the output only after each, until
  // the output stays quiet: the program finds its output full, then its input empty, again and
  // again.
  void trickle(std::string_view input) {
    constexpr std::size_t bytes_at_a_time = 8000;  // more than a pass, less than a pipe holds
    constexpr int quiet_ms = 10;
    while (true) {
      if (!input.empty()) {
        const auto n =
            ::write(to_, input.data(), std::min<std::size_t>(input.size(), bytes_at_a_time));
        if (n > 0) input.remove_prefix(static_cast<std::size_t>(n));
        if (input.empty()) ::close(std::exchange(to_, -1));
      }
      for (pollfd ready{from_, POLLIN, 0}; ::poll(&ready, 1, quiet_ms) > 0;) {
        char bytes[1 << 16];
        const ssize_t n = ::read(from_, bytes, sizeof bytes);
        if (n <= 0) return;
        transcript.append(bytes, static_cast<std::size_t>(n));
      }
    }
  }

  // Waits for the program to end; then errors holds what went to a standard error of its own.
  int exit_status() {
    const int status = pid_ > 0 ? wait_for_exit(std::exchange(pid_, -1)) : ended_status_;
    if (errors_ >= 0) {
      errors = read_to_end(errors_);
      ::close(std::exchange(errors_, -1));
    }
    return status;
  }

  // Whether the program still runs after waiting so long, reading what it shows meanwhile.
  bool still_runs_after(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_status_ = harness::exit_status(status);
        pid_ = -1;
        return false;
      }
      wait_until([] { return false; }, 20ms);
    }
    return true;
  }

  void close_output() { ::close(std::exchange(from_, -1)); }
  // Whether the terminal reads keys one by one, as a console host sets it, not whole lines.
  bool terminal_is_raw() const {
    termios mode{};
    return ::tcgetattr(from_, &mode) == 0 && (mode.c_lflag & ICANON) == 0;
  }
  void close_input() {
    if (to_ != from_) ::close(std::exchange(to_, -1));
  }
  // Switches the terminal's mode, as stty icanon or -icanon would.
  void set_canonical(bool canonical) const {
    termios mode{};
    ASSERT_EQ(::tcgetattr(from_, &mode), 0);
    mode.c_lflag = canonical ? mode.c_lflag | tcflag_t{ICANON} : mode.c_lflag & ~tcflag_t{ICANON};
    ASSERT_EQ(::tcsetattr(from_, TCSANOW, &mode), 0);
  }

  std::string transcript;
  std::string errors;

 private:
  std::chrono::milliseconds patience_;
  pid_t pid_ = -1;
  int ended_status_ = -1;  // once still_runs_after has seen the end
  int to_ = -1;
  int from_ = -1;
  int errors_ = -1;
  int output_ = -1;  // with output_to_pipe, the pipe of standard output, unread
};

// The pieces one after another as a terminal shows them, with each \n as \r\n.
std::string on_screen(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const auto piece : pieces) text += piece;
  return with_crlf(text);
}

constexpr std::pair<std::string_view, std::string_view> steps[] = {
    {height_prompt, "180"}, {weight_prompt, "75"}, {repeat_prompt, "y"},
    {height_prompt, "200"}, {weight_prompt, "36"}, {repeat_prompt, "n"},
};

// Each answer typed only after its prompt shows, through pipes and at a terminal, which echoes
// the answers: all the output, whole.
TEST(Lockstep, EachPromptShowsBeforeItsAnswerIsTyped) {
  const std::string normal = result_line("23.15", "Normal");
  const std::string nine = result_line("9.00", "under weight");
  const std::pair<channel, std::string> cases[] = {
      {channel::pipes, pass(normal) + nine_pass() + std::string{farewell}},
      {channel::terminal,
       on_screen({height_prompt, "180\n", weight_prompt, "75\n", separator, normal, "\n",
                  repeat_prompt, "y\n", height_prompt, "200\n", weight_prompt, "36\n", separator,
                  nine, "\n", repeat_prompt, "n\n", farewell})},
  };
  for (const auto& [through, output] : cases) {
    SCOPED_TRACE(through == channel::pipes ? "through pipes" : "at a terminal");
    conversation bmi{through};
    for (const auto& [prompt, answer] : steps) {
      ASSERT_TRUE(bmi.wait_for(prompt)) << "no prompt " << prompt << " after:\n" << bmi.transcript;
      bmi.type(answer);
    }
    // By a name of its own: a lambda cannot capture a structured binding in clang 14.
    const std::size_t length = output.size();
    ASSERT_TRUE(bmi.wait_until([&] { return bmi.transcript.size() >= length; }));
    EXPECT_TRUE(same_text(bmi.transcript, output));
    EXPECT_EQ(bmi.exit_status(), 0);
  }
}

TEST(Lockstep, NonBlockingPipesLoseNoByte) {
  std::string input, expected;
  const std::string normal = pass(result_line("23.15", "Normal"));
  for (int i = 0; i < 20000; ++i) {
    input += "180\n75\ny\n";
    expected += normal;
  }
  input += "180\n75\nn\n";
  expected += normal + std::string{farewell};
  conversation bmi{channel::non_blocking_pipes};
  bmi.trickle(input);
  EXPECT_EQ(bmi.exit_status(), 0);
  EXPECT_TRUE(same_text(bmi.transcript, expected));
}

// What a person does at a terminal: waits for a prompt, then sends keys (the terminal's end of
// input is Ctrl-D, \x04).
struct keys {
  keys(std::string_view after_text, std::string_view send_text)
      : after{after_text}, send{send_text} {}
  std::string after;
  std::string send;
};

struct screen_case {
  const char* name;
  channel through;
  std::vector<keys> steps;
  std::string screen;  // everything the terminal shows at the end
  int status;
};

// Runs each case, its keys sent each after what it waits for, then its input closed where that
// is a pipe (a terminal's stays open: the program must end on what it was given), and compares
// all that the terminal shows once the program has ended, and the exit status.
void expect_screens(std::span<const screen_case> cases) {
  for (const auto& [name, through, keystrokes, screen, status] : cases) {
    SCOPED_TRACE(name);
    conversation bmi{through};
    for (const auto& [after, send] : keystrokes) {
      ASSERT_TRUE(bmi.wait_for(after)) << bmi.transcript;
      bmi.send(send);
    }
    bmi.close_input();
    bmi.wait_until([] { return false; });  // to the output's end, or out of patience
    const auto shown = same_text(bmi.transcript, screen);
    EXPECT_TRUE(shown);
    if (shown) {
      EXPECT_EQ(bmi.exit_status(), status);
    }  // else the program may wait on: the conversation ends it
  }
}

// The comparison itself: a screen is compared whole, so one that stops short of what the
// terminal shows, or runs on past it, fails.
TEST(Lockstep, AScreenIsComparedWhole) {
  const std::string report = "bmi: not_a_number: height \"abc\" is not a number\n";
  const screen_case short_of_the_report[] = {{"the report left out",
                                              channel::terminal,
                                              {{height_prompt, "abc\n"}},
                                              on_screen({height_prompt, "abc\n"}),
                                              1}};
  EXPECT_NONFATAL_FAILURE(expect_screens(short_of_the_report), "texts differ");
  const screen_case past_the_report[] = {{"a line more",
                                          channel::terminal,
                                          {{height_prompt, "abc\n"}},
                                          on_screen({height_prompt, "abc\n", report, "\n"}),
                                          1}};
  EXPECT_NONFATAL_FAILURE(expect_screens(past_the_report), "texts differ");
}

// Standard output and error on a terminal: every report starts a line of its own, right after
// the typed answer's line end where there is one, and with a line end of its own where a prompt
// still waits on its line: after Ctrl-D, a partial line, answers typed ahead or piped in.
TEST(Lockstep, AReportAtATerminalStartsALineOfItsOwn) {
  const std::string nine_typed =
      on_screen({height_prompt, "200\n", weight_prompt, "36\n", separator,
                 result_line("9.00", "under weight"), "\n", repeat_prompt});
  const std::string wrong_weight = "bmi: not_a_number: weight \"abc\" is not a number\n";
  const screen_case cases[] = {
      {"a typed wrong height",
       channel::terminal,
       {{height_prompt, "abc\n"}},
       on_screen({height_prompt, "abc\n", "bmi: not_a_number: height \"abc\" is not a number\n"}),
       1},
      {"a typed wrong weight",
       channel::terminal,
       {{height_prompt, "180\n"}, {weight_prompt, "abc\n"}},
       on_screen({height_prompt, "180\n", weight_prompt, "abc\n", wrong_weight}),
       1},
      {"a wrong weight typed ahead",
       channel::terminal,
       {{height_prompt, "180\nabc\n"}},
       on_screen({height_prompt, "180\nabc\n", weight_prompt, "\n", wrong_weight}),
       1},
      {"ab, then Ctrl-D twice at the weight prompt",
       channel::terminal,
       {{height_prompt, "180\n"}, {weight_prompt, "ab\x04"}, {"ab", "\x04"}},
       on_screen({height_prompt, "180\n", weight_prompt, "ab\n",
                  "bmi: not_a_number: weight \"ab\" is not a number\n"}),
       1},
      {"Ctrl-D at the height prompt",
       channel::terminal,
       {{height_prompt, "\x04"}},
       on_screen({height_prompt, "\n", "bmi: end_of_input: the input ended before the height\n"}),
       2},
      {"Ctrl-D at the weight prompt",
       channel::terminal,
       {{height_prompt, "180\n"}, {weight_prompt, "\x04"}},
       on_screen({height_prompt, "180\n", weight_prompt, "\n",
                  "bmi: end_of_input: the input ended before the weight\n"}),
       2},
      {"Ctrl-D at the repeat question",
       channel::terminal,
       {{height_prompt, "200\n"}, {weight_prompt, "36\n"}, {repeat_prompt, "\x04"}},
       nine_typed + on_screen({"\nbmi: end_of_input: the input ended before the answer to the "
                               "repeat question\n"}),
       2},
      {"a height of zero",
       channel::terminal,
       {{height_prompt, "0\n"}, {weight_prompt, "1\n"}},
       on_screen({height_prompt, "0\n", weight_prompt, "1\n", separator,
                  "bmi: division_by_zero: the height squared in metres is zero\n"}),
       3},
      {"a wrong weight piped in",
       channel::pipe_to_terminal,
       {{"", "180\nabc\n"}},
       on_screen({height_prompt, weight_prompt, "\n", wrong_weight}),
       1},
      {"a wrong weight piped in after its prompt",
       channel::pipe_to_terminal,
       {{"", "180\n"}, {weight_prompt, "abc\n"}},
       on_screen({height_prompt, weight_prompt, "\n", wrong_weight}),
       1},
      {"piped answers that end at the repeat question",
       channel::pipe_to_terminal,
       {{"", "200\n36\n"}},
       on_screen({height_prompt, weight_prompt, separator, result_line("9.00", "under weight"),
                  "\n", repeat_prompt, "\n",
                  "bmi: end_of_input: the input ended before the answer to the repeat question\n"}),
       2},
  };
  expect_screens(cases);
}

// A rejected answer at a terminal, in any script, is quoted as the user typed it; what could
// move the cursor or reorder the line (here a right-to-left override) is escaped.
TEST(Lockstep, ARejectedAnswerIsQuotedInTheUsersOwnCharacters) {
  const std::string arabic_indic = utf8(U"\u0661\u0667\u0665x");
  const std::string devanagari = utf8(U"\u0967\u096D\u096B \u0938\u0947\u092E\u0940");
  const std::string overridden = utf8(U"1\u202E08");
  const screen_case cases[] = {
      {"Arabic-Indic digits and a letter",
       channel::terminal,
       {{height_prompt, arabic_indic + "\n"}},
       on_screen({height_prompt, arabic_indic, "\n",
                  "bmi: not_a_number: height \"" + arabic_indic + "\" is not a number\n"}),
       1},
      {"Devanagari digits and their unit",
       channel::terminal,
       {{height_prompt, "175\n"}, {weight_prompt, devanagari + "\n"}},
       on_screen({height_prompt, "175\n", weight_prompt, devanagari, "\n",
                  "bmi: not_a_number: weight \"" + devanagari + "\" is not a number\n"}),
       1},
      {"a right-to-left override",
       channel::terminal,
       {{height_prompt, overridden + "\n"}},
       on_screen({height_prompt, overridden, "\n",
                  "bmi: not_a_number: height \"1\\xe2\\x80\\xae08\" is not a number\n"}),
       1},
  };
  expect_screens(cases);
}

// Each stream's kind is asked of that stream: a report after a waiting prompt gets a line end
// of its own only where output and errors both go to a terminal.
TEST(Lockstep, AReportStartsWithALineEndOnlyWhereOutputAndErrorsShareATerminal) {
  const std::string prompts = height_and_weight_prompts();
  const std::string report = "bmi: not_a_number: weight \"abc\" is not a number";
  const std::pair<channel, std::string> cases[] = {
      {channel::output_to_terminal, report + "\n"},
      {channel::errors_to_terminal, report + "\r\n"},  // the terminal turns \n into \r\n
  };
  for (const auto& [through, errors] : cases) {
    SCOPED_TRACE(through == channel::output_to_terminal ? "output on a terminal, errors to a pipe"
                                                        : "errors on a terminal, output to a pipe");
    conversation bmi{through};
    bmi.send("180\nabc\n");
    ASSERT_TRUE(bmi.wait_for(prompts)) << bmi.transcript;
    EXPECT_EQ(bmi.exit_status(), 1);
    EXPECT_EQ(bmi.transcript, prompts);
    EXPECT_EQ(bmi.errors, errors);
  }
}

// Linux, in the terminal's usual (canonical) mode: a line of 4095 bytes, as much as the terminal
// keeps, may have lost its end and is refused with the reason, whatever the bytes kept; one a
// byte shorter is read, or quoted as it stands. A line that passes the limit in pieces, each
// sent with Ctrl-D, is refused with the limit's own number, on a line of its own, as soon as it
// passes the limit. In non-canonical mode the terminal cuts nothing: a longer number is read,
// and a wrong answer is reported as soon as the report has the bytes it quotes, without another
// key.
TEST(Lockstep, ALineAsLongAsTheTerminalKeepsIsRefused) {
  constexpr std::size_t kept = 4095;
  const std::string cut =
      "bmi: not_a_number: height of 4095 bytes or more is cut: a terminal keeps at most 4095 "
      "bytes of a line; pipe long answers in\n";
  const std::string forty_x = std::string(40, 'x');
  const std::string read_through = std::string{weight_prompt} + "36\n" + std::string{separator} +
                                   result_line("9.00", "under weight") + "\n" +
                                   std::string{repeat_prompt} + "n\n" + std::string{farewell};
  const auto session = [&](const std::string& line) {
    return std::vector<keys>{
        {height_prompt, line + "\n"}, {weight_prompt, "36\n"}, {repeat_prompt, "n\n"}};
  };
  const screen_case cases[] = {
      {"a line a byte shorter than the limit, read", channel::terminal,
       session(std::string(kept - 4, ' ') + "200"),
       on_screen({height_prompt, std::string(kept - 4, ' '), "200\n", read_through}), 0},
      {"a number as long as the limit",
       channel::terminal,
       {{height_prompt, std::string(kept - 3, ' ') + "200\n"}},
       on_screen({height_prompt, std::string(kept - 3, ' '), "200\n", cut}),
       1},
      {"a number whose kept bytes end in _",
       channel::terminal,
       {{height_prompt, "1" + std::string(kept - 2, '0') + "_0\n"}},
       on_screen({height_prompt, "1", std::string(kept - 2, '0'), "_0\n", cut}),
       1},
      {"letters as long as the limit",
       channel::terminal,
       {{height_prompt, std::string(kept, 'x') + "\n"}},
       on_screen({height_prompt, std::string(kept, 'x'), "\n", cut}),
       1},
      {"letters a byte shorter, quoted",
       channel::terminal,
       {{height_prompt, std::string(kept - 1, 'x') + "\n"}},
       on_screen({height_prompt, std::string(kept - 1, 'x'), "\n",
                  "bmi: not_a_number: height \"" + forty_x + "\"... is not a number\n"}),
       1},
      // Reported as soon as the second piece passes the limit, with no key more.
      {"digits past the limit in two pieces",
       channel::terminal,
       {{height_prompt, std::string(4000, '1') + "\x04"},
        {std::string(4000, '1'), std::string(200, '2') + "\x04"}},
       on_screen({height_prompt, std::string(4000, '1'), std::string(200, '2'), "\n", cut}),
       1},
      {"a number of 5000 bytes, not cut", channel::noncanonical_terminal,
       session("200." + std::string(4996, '0')),
       // Such a terminal echoes a line feed as ^J.
       on_screen({height_prompt, "200.", std::string(4996, '0'), "^J", weight_prompt, "36^J",
                  separator, result_line("9.00", "under weight"), "\n", repeat_prompt, "n^J",
                  farewell}),
       0},
      {"a wrong answer reported at its 41st key",
       channel::noncanonical_terminal,
       {{height_prompt, std::string(41, 'x')}},
       on_screen({height_prompt, std::string(41, 'x'), "\n",
                  "bmi: not_a_number: height \"" + forty_x + "\"... is not a number\n"}),
       1},
  };
  expect_screens(cases);
}

// At a terminal that hands on every key (stty -icanon), the answer to the repeat question is
// read to its line end before the next prompt: typed a key at a time, yes and no stay whole on
// their line.
TEST(Lockstep, AnAnswerTypedKeyByKeyIsReadWholeBeforeTheNextPrompt) {
  const std::string nine = std::string{separator} + result_line("9.00", "under weight") + "\n";
  const auto typed = [&](std::string_view answer) {
    std::vector<keys> session{{height_prompt, "200\n"}, {weight_prompt, "36\n"}};
    std::string shown{repeat_prompt};
    for (const char key : answer) {
      session.emplace_back(shown, std::string(1, key));
      shown += key;
    }
    session.emplace_back(shown, "\n");
    session.emplace_back(height_prompt, "200\n");
    session.emplace_back(weight_prompt, "36\n");
    session.emplace_back(repeat_prompt, "n\n");
    return session;
  };
  // Such a terminal echoes a line feed as ^J.
  const auto screen = [&](std::string_view answer) {
    return on_screen({height_prompt, "200^J", weight_prompt, "36^J", nine, repeat_prompt, answer,
                      "^J", height_prompt, "200^J", weight_prompt, "36^J", nine, repeat_prompt,
                      "n^J", farewell});
  };
  const screen_case cases[] = {
      {"yes", channel::noncanonical_terminal, typed("yes"), screen("yes"), 0},
      {"no", channel::noncanonical_terminal, typed("no"), screen("no"), 0},
      {"N then a space", channel::noncanonical_terminal, typed("N "), screen("N "), 0},
  };
  expect_screens(cases);
}

// The terminal's mode is asked at each read, not once: switched to non-canonical mode between the
// two prompts, the terminal cuts nothing, and a weight of 5,000 bytes is read whole.
TEST(Lockstep, TheTerminalsModeIsAskedAtEachRead) {
  conversation bmi{channel::terminal};
  ASSERT_TRUE(bmi.wait_for(height_prompt)) << bmi.transcript;
  bmi.send("200\n");
  ASSERT_TRUE(bmi.wait_for(weight_prompt)) << bmi.transcript;
  bmi.set_canonical(false);
  const std::string weight = "36." + std::string(4997, '0');
  bmi.send(weight + "\n");
  ASSERT_TRUE(bmi.wait_for(repeat_prompt)) << bmi.transcript;
  bmi.send("n\n");
  // Such a terminal echoes a line feed as ^J.
  const std::string screen =
      on_screen({height_prompt, "200\n", weight_prompt, weight, "^J", separator,
                 result_line("9.00", "under weight"), "\n", repeat_prompt, "n^J", farewell});
  bmi.wait_until([&] { return bmi.transcript.size() >= screen.size(); });
  EXPECT_TRUE(same_text(bmi.transcript, screen));
  EXPECT_EQ(bmi.exit_status(), 0);
}

// The mode is asked after each read, not before it: switched to canonical mode while the read
// waits, as a full-screen program run before may leave the terminal, the terminal keeps at most
// 4095 bytes of the line typed then, and a line that long is refused.
TEST(Lockstep, TheTerminalsModeIsAskedAfterTheRead) {
  conversation bmi{channel::noncanonical_terminal};
  ASSERT_TRUE(bmi.wait_for(height_prompt)) << bmi.transcript;
  ASSERT_TRUE(bmi.still_runs_after(200ms));  // time for the read that follows the prompt to begin
  bmi.set_canonical(true);
  const std::string spaces(4092, ' ');
  bmi.send(spaces + "200\n");
  const std::string screen = on_screen(
      {height_prompt, spaces, "200\n",
       "bmi: not_a_number: height of 4095 bytes or more is cut: a terminal keeps at most 4095 "
       "bytes of a line; pipe long answers in\n"});
  ASSERT_TRUE(bmi.wait_until([&] { return bmi.transcript.size() >= screen.size(); }))
      << bmi.transcript.substr(bmi.transcript.size() -
                               std::min<std::size_t>(bmi.transcript.size(), 80));
  EXPECT_TRUE(same_text(bmi.transcript, screen));
  EXPECT_EQ(bmi.exit_status(), 1);
}

// A reader that leaves early ends the program by SIGPIPE, quietly, as a filter should.
TEST(Lockstep, AReaderThatLeavesEndsTheProgramQuietly) {
  conversation bmi{channel::pipes};
  bmi.close_output();
  // The program may be gone before all of this is written: this test must not die of it.
  const auto keep = std::signal(SIGPIPE, SIG_IGN);
  std::string input;
  for (int i = 0; i < 6000; ++i) input += "180\n75\ny\n";
  bmi.offer(input);
  std::signal(SIGPIPE, keep);
  EXPECT_EQ(bmi.exit_status(), 128 + SIGPIPE);
}

// Ctrl-C at a terminal ends the program by SIGINT, as it ends any program: no report, and the
// status of a process that a signal ended.
TEST(Lockstep, CtrlCAtATerminalEndsTheProgramWithoutAReport) {
  const screen_case cases[] = {
      {"at the height prompt",
       channel::terminal,
       {{height_prompt, "\x03"}},
       on_screen({height_prompt, "^C"}),
       128 + SIGINT},
      {"at the repeat prompt",
       channel::terminal,
       {{height_prompt, "200\n"}, {weight_prompt, "36\n"}, {repeat_prompt, "\x03"}},
       on_screen({height_prompt, "200\n", weight_prompt, "36\n", separator,
                  result_line("9.00", "under weight"), "\n", repeat_prompt, "^C"}),
       128 + SIGINT},
  };
  expect_screens(cases);
}

// Where SIGPIPE is ignored, as a shell's trap '' PIPE or a parent hands it on, a reader that
// leaves early is a write error: reported whole, status 4.
TEST(Lockstep, AReaderThatLeavesWhereSigpipeIsIgnoredIsAWriteError) {
  const auto keep = std::signal(SIGPIPE, SIG_IGN);  // inherited by the program, and kept by exec
  conversation bmi{channel::pipes_with_errors};
  bmi.close_output();
  std::string input;
  for (int i = 0; i < 6000; ++i) input += "180\n75\ny\n";
  bmi.offer(input);
  const int status = bmi.exit_status();
  std::signal(SIGPIPE, keep);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(bmi.errors, "bmi: write_error: cannot write standard output: Broken pipe\n");
}

// What a screen shows of output drawn with escape sequences, as wine's console host draws it: a
// cursor move forward as the spaces it passes over, other sequences and carriage returns left
// out.
std::string shown_text(std::string_view drawn) {
  std::string shown;
  while (!drawn.empty()) {
    if (!drawn.starts_with("\x1b[")) {
      if (drawn.front() != '\r') shown += drawn.front();
      drawn.remove_prefix(1);
      continue;
    }
    const std::size_t end = drawn.find_first_not_of("0123456789;?", 2);
    if (end == std::string_view::npos) break;  // a sequence that has not all come yet
    if (drawn[end] == 'C') {
      std::size_t columns = 1;
      std::from_chars(drawn.data() + 2, drawn.data() + end, columns);
      shown.append(columns, ' ');
    }
    drawn.remove_prefix(end + 1);
  }
  return shown;
}

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  for (std::string_view dirs = path ? path : ""; !dirs.empty();) {
    const std::string_view dir = dirs.substr(0, dirs.find(':'));
    if (::access((std::string{dir} + "/" + program).c_str(), X_OK) == 0) return true;
    dirs.remove_prefix(std::min(dirs.size(), dir.size() + 1));
  }
  return false;
}

// The Windows build at a console: wine started in a pseudo-terminal gives bmi.exe a console host
// of its own over the terminal, which ReadConsoleW reads, as a person types at Windows' console.
// Wine lists no shell on that console, so the program holds the window open; with its input
// through a pipe, it does not. The Windows build to run comes from BMI_WINDOWS_EXECUTABLE.
class WineConsole : public testing::Test {
 protected:
  void SetUp() override {
    const char* given = std::getenv("BMI_WINDOWS_EXECUTABLE");
    if (given == nullptr || *given == '\0') {
      GTEST_SKIP() << "no Windows build to run: BMI_WINDOWS_EXECUTABLE names its bmi.exe";
    }
    if (!on_path("wine")) GTEST_SKIP() << "wine not found";
    // Without its notes (on a missing 32-bit wine, on what it does not implement), which would
    // stand on the screen beside the program's own text.
    command_ = {"env", "WINEDEBUG=-all", "wine", given};
  }
  // Wine's first start in a new prefix takes seconds.
  conversation start(channel through) { return conversation{through, command_, 60s}; }

 private:
  std::vector<std::string> command_;
};

constexpr std::string_view hold_note = "Press Enter to close this window.";

TEST_F(WineConsole, ReadsEveryScriptThroughReadConsoleW) {
  conversation bmi = start(channel::terminal);
  std::size_t seen = 0;  // how much of what the screen shows the steps have passed
  const auto shows = [&](std::string_view text) {
    return bmi.wait_until([&] {
      const auto at = shown_text(bmi.transcript).find(text, seen);
      if (at != std::string::npos) seen = at + text.size();
      return at != std::string::npos;
    });
  };
  const std::string normal = result_line("23.15", "Normal") + "\n" + std::string{repeat_prompt};
  const std::pair<std::string, std::string> session[] = {
      // Arabic-Indic digits and a no-break space; fullwidth digits.
      {std::string{height_prompt}, utf8(U"\u0661\u0668\u0660\u00A0")},
      {std::string{weight_prompt}, utf8(U"\uFF17\uFF15")},
      {normal, "y"},
      // Adlam digits, beyond the Basic Multilingual Plane: pairs of surrogates.
      {std::string{height_prompt}, utf8(U"\U0001E951\U0001E958\U0001E950")},
      {std::string{weight_prompt}, "75"},
      {normal, "y"},
      {std::string{height_prompt}, "200"},
      {std::string{weight_prompt}, "36"},
      {result_line("9.00", "under weight") + "\n" + std::string{repeat_prompt}, "n"},
      {std::string{farewell} + std::string{hold_note}, ""},
  };
  for (const auto& [shown, typed] : session) {
    ASSERT_TRUE(shows(shown)) << "not shown: " << shown << "\nscreen:\n"
                              << shown_text(bmi.transcript);
    // Keys before the console host reads them one by one would be the terminal's own line.
    ASSERT_TRUE(bmi.wait_until([&] { return bmi.terminal_is_raw(); }));
    bmi.send(typed + "\r");
  }
  EXPECT_EQ(bmi.exit_status(), 0);
  // The whole screen: each answer echoed on its prompt's line (wine's console host echoes each
  // surrogate of a character beyond the Basic Multilingual Plane as U+FFFD), and nothing else.
  const std::string replaced = utf8(U"\uFFFD\uFFFD");
  const std::string shown_session =
      std::string{height_prompt} + utf8(U"\u0661\u0668\u0660\u00A0") + "\n" +
      std::string{weight_prompt} + utf8(U"\uFF17\uFF15") + "\n" + std::string{separator} + normal +
      "y\n" + std::string{height_prompt} + replaced + replaced + replaced + "\n" +
      std::string{weight_prompt} + "75\n" + std::string{separator} + normal + "y\n" +
      std::string{height_prompt} + "200\n" + std::string{weight_prompt} + "36\n" +
      std::string{separator} + result_line("9.00", "under weight") + "\n" +
      std::string{repeat_prompt} + "n\n" + std::string{farewell} + std::string{hold_note};
  EXPECT_TRUE(same_text(shown_text(bmi.transcript), shown_session));
}

// What the console shows of a failure, whole: the report on a line of its own right after the
// typed answer's line end, or after a line end of its own where a prompt still waits on its line
// (answers piped in); and, at the program's own console, the note that holds the window, with
// the program waiting for Enter before it ends.
TEST_F(WineConsole, ShowsAFailureWhole) {
  const std::string wrong_weight = "bmi: not_a_number: weight \"abc\" is not a number\n";
  const std::string arabic_indic = utf8(U"\u0661\u0667\u0665x");
  const std::string devanagari = utf8(U"\u0967\u096D\u096B\u0938\u0947\u092E\u0940");
  const struct {
    const char* name;
    channel through;
    std::vector<keys> keystrokes;
    std::string screen;  // all that the console shows at the end, as shown_text gives it
    bool holds;          // whether the window waits for Enter
  } cases[] = {
      {"a wrong height typed",
       channel::terminal,
       {{height_prompt, "abc\r"}},
       std::string{height_prompt} + "abc\nbmi: not_a_number: height \"abc\" is not a number\n" +
           std::string{hold_note},
       true},
      {"a wrong weight typed after its prompt",
       channel::terminal,
       {{height_prompt, "180\r"}, {weight_prompt, "abc\r"}},
       std::string{height_prompt} + "180\n" + std::string{weight_prompt} + "abc\n" + wrong_weight +
           std::string{hold_note},
       true},
      {"a wrong weight piped in",
       channel::pipe_to_terminal,
       {{"", "180\nabc\n"}},
       std::string{height_prompt} + std::string{weight_prompt} + "\n" + wrong_weight,
       false},
      // Before the weight prompt comes, the whole input has arrived: here it has not.
      {"a wrong height piped in",
       channel::pipe_to_terminal,
       {{"", "abc\n"}},
       std::string{height_prompt} + "\nbmi: not_a_number: height \"abc\" is not a number\n",
       false},
      // Quoted in the user's own characters, written to the console as UTF-16.
      {"Arabic-Indic digits and a letter typed",
       channel::terminal,
       {{height_prompt, arabic_indic + "\r"}},
       std::string{height_prompt} + arabic_indic + "\nbmi: not_a_number: height \"" + arabic_indic +
           "\" is not a number\n" + std::string{hold_note},
       true},
      // The report at the console as UTF-16 whenever the error stream is one, whatever the output.
      {"Arabic-Indic digits typed, the output to a file",
       channel::output_to_pipe,
       {{"", arabic_indic + "\r"}},
       arabic_indic + "\nbmi: not_a_number: height \"" + arabic_indic + "\" is not a number\n",
       false},
      {"Devanagari digits and their unit typed",
       channel::terminal,
       {{height_prompt, "175\r"}, {weight_prompt, devanagari + "\r"}},
       std::string{height_prompt} + "175\n" + std::string{weight_prompt} + devanagari +
           "\nbmi: not_a_number: weight \"" + devanagari + "\" is not a number\n" +
           std::string{hold_note},
       true},
  };
  for (const auto& [name, through, keystrokes, screen, holds] : cases) {
    SCOPED_TRACE(name);
    conversation bmi = start(through);
    for (const keys& step : keystrokes) {
      ASSERT_TRUE(bmi.wait_until([&] { return shown_text(bmi.transcript).ends_with(step.after); }))
          << shown_text(bmi.transcript);
      if (through == channel::terminal || through == channel::output_to_pipe) {
        ASSERT_TRUE(bmi.wait_until([&] { return bmi.terminal_is_raw(); }));
      }
      bmi.send(step.send);
    }
    bmi.close_input();
    const std::size_t length = screen.size();  // a lambda cannot capture a binding in clang 14
    bmi.wait_until([&] { return shown_text(bmi.transcript).size() >= length; });
    const auto shown = same_text(shown_text(bmi.transcript), screen);
    EXPECT_TRUE(shown);
    if (!shown) continue;  // the conversation ends the program
    EXPECT_EQ(bmi.still_runs_after(1s), holds);
    if (holds) bmi.send("\r");
    EXPECT_EQ(bmi.exit_status(), 1);
    EXPECT_TRUE(same_text(shown_text(bmi.transcript), screen));  // and nothing after it
  }
}

// The system's words in the user's language, whole at the console whatever its code page
// (wine's is 437): the reason of a failure written as UTF-16. Wine's own words are English, so
// they come from the program that BMI_WINDOWS_SYSTEM_WORDS names, through the seam that takes
// them.
TEST(WineConsoleWords, ShowTheSystemsWordsInTheUsersLanguage) {
  const char* program = std::getenv("BMI_WINDOWS_SYSTEM_WORDS");
  if (program == nullptr || *program == '\0') {
    GTEST_SKIP() << "BMI_WINDOWS_SYSTEM_WORDS does not name the Windows build's system_words.exe";
  }
  if (!on_path("wine")) GTEST_SKIP() << "wine not found";
  const std::pair<std::string, std::string> languages[] = {
      {"fr", utf8(U"Acc\u00e8s refus\u00e9")},
      {"de", utf8(U"Auf dem Datentr\u00e4ger ist nicht gen\u00fcgend Speicherplatz vorhanden")},
      {"ru", utf8(U"\u041e\u0442\u043a\u0430\u0437\u0430\u043d\u043e \u0432 "
                  U"\u0434\u043e\u0441\u0442\u0443\u043f\u0435")},
      {"ja", utf8(U"\u30a2\u30af\u30bb\u30b9\u304c\u62d2\u5426\u3055\u308c\u307e\u3057\u305f"
                  U"\u3002")},
  };
  for (const auto& [language, words] : languages) {
    SCOPED_TRACE(language);
    conversation shown{
        channel::pipe_to_terminal, {"env", "WINEDEBUG=-all", "wine", program, language}, 60s};
    shown.close_input();
    const std::string screen = "bmi: write_error: cannot write standard output: " + words + "\n";
    shown.wait_until([&] { return shown_text(shown.transcript).size() >= screen.size(); });
    EXPECT_TRUE(same_text(shown_text(shown.transcript), screen));
    EXPECT_EQ(shown.exit_status(), 4);
  }
}

TEST_F(WineConsole, HoldsNoWindowWhoseInputIsAPipe) {
  conversation bmi = start(channel::pipe_to_terminal);
  bmi.send("180\n75\nn\n");
  bmi.close_input();
  ASSERT_TRUE(bmi.wait_until([&] {
    return shown_text(bmi.transcript).find(farewell) != std::string::npos;
  })) << shown_text(bmi.transcript);
  EXPECT_EQ(bmi.exit_status(), 0);
  // What the screen shows until the program has long gone: the note would have come by then.
  const auto settled = std::chrono::steady_clock::now() + 1s;
  bmi.wait_until([&] { return std::chrono::steady_clock::now() > settled; });
  EXPECT_TRUE(same_text(shown_text(bmi.transcript),
                        pass(result_line("23.15", "Normal")) + std::string{farewell}));
}

}  // namespace
}  // namespace bmi::harness
