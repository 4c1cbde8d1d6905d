// What a terminal keeps of a line, by each system's rule, from the answers a terminal gives:
// the rule of macOS and the BSDs is tested here, on Linux, through a terminal made up. POSIX only.
#include <gtest/gtest.h>

#include <optional>

#include "platform/terminal_line_limit.h"

namespace bmi {
namespace {

// The made-up terminal's answers: its mode, or a failing tcgetattr, and its MAX_CANON.
struct answers {
  bool mode_asked;  // tcgetattr succeeds
  bool canonical;
  long max_canon;  // -1: no limit
};
answers given;  // what the probe's functions answer: they are plain functions, without state

int fake_mode(int, termios* mode) {
  if (!given.mode_asked) return -1;
  *mode = termios{};
  mode->c_lflag = given.canonical ? tcflag_t{ICANON | ECHO} : tcflag_t{ECHO};
  return 0;
}
long fake_limit(int, int name) { return name == _PC_MAX_CANON ? given.max_canon : -1; }
constexpr terminal_probe fake_terminal{fake_mode, fake_limit};

TEST(TerminalLineLimit, EachSystemsRuleFromTheTerminalsAnswers) {
  constexpr auto none = std::nullopt;
  const struct {
    answers terminal;
    std::optional<std::size_t> linux_limit;
    std::optional<std::size_t> max_canon_limit;
  } cases[] = {
      // Canonical: macOS's 1024, FreeBSD's 1920, OpenSolaris's 256, each less one for the line
      // end; Linux keeps 4095, whatever fpathconf says (its own answers 255).
      {{true, true, 1024}, 4095, 1023},
      {{true, true, 1920}, 4095, 1919},
      {{true, true, 256}, 4095, 255},
      {{true, true, 255}, 4095, 254},
      {{true, true, -1}, 4095, none},  // no limit given
      // Non-canonical: every key handed on as it comes, nothing cut.
      {{true, false, 1024}, none, none},
      // A mode that cannot be asked: no cut known.
      {{false, true, 1024}, none, none},
  };
  for (const auto& [terminal, linux_limit, max_canon_limit] : cases) {
    SCOPED_TRACE(testing::Message() << "mode asked " << terminal.mode_asked << ", canonical "
                                    << terminal.canonical << ", MAX_CANON " << terminal.max_canon);
    given = terminal;
    EXPECT_EQ(linux_line_limit(0, fake_terminal), linux_limit);
    EXPECT_EQ(max_canon_line_limit(0, fake_terminal), max_canon_limit);
  }
}

}  // namespace
}  // namespace bmi
