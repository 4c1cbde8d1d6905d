// Lines in, text out: line ends, buffer boundaries, and when output is sent.
#include "console/console.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogue.h"
#include "bmi/bmi.h"
#include "tests/testing/memory_stream.h"
#include "tests/testing/reference.h"
#include "tests/testing/same_text.h"
#include "tests/testing/transcript.h"

namespace bmi {
namespace {

// Every line until the input ends, each gathered from the pieces the console hands over.
std::vector<std::string> lines_of(std::string_view input, memory_reads reads) {
  memory_stream stream{input, std::move(reads)};
  console console{stream, "\n"};
  std::vector<std::string> lines;
  while (console.next_line()) {
    std::string line;
    for (std::string_view piece; !(piece = console.read_more()).empty();) line += piece;
    lines.push_back(line);
  }
  return lines;
}

using namespace std::string_literals;

TEST(Console, ReadsLinesWhateverTheReadSizes) {
  const std::string long_line(200'000, '7');
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a\nb\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},          // a last line without a line end counts
      {"a\r\nb\r\n", {"a", "b"}},    // a carriage return before the line feed goes
      {"a\r\r\n", {"a\r"}},          // only one
      {"a\rb\n\r", {"a\rb", "\r"}},  // alone, it is part of the line
      {"\r", {"\r"}},
      {"\n\n\r\n", {"", "", ""}},
      {"n\0\n"s, {"n\0"s}},                    // so is a NUL
      {"\xEF\xBB\xBFn\n", {"\xEF\xBB\xBFn"}},  // and any other byte
      {"\x1a\n180\n", {"\x1a", "180"}},        // Ctrl-Z ends nothing outside a console
      {long_line + "\n" + long_line, {long_line, long_line}},
      {long_line + "\r\n" + long_line + "\r", {long_line, long_line + "\r"}},
  };
  for (const std::size_t most : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                                 std::size_t{4096}, console::buffer_size}) {
    for (const auto& [input, lines] : cases) {
      SCOPED_TRACE(testing::Message() << "reads of " << most << ", input " << input.substr(0, 20));
      EXPECT_EQ(lines_of(input, {.most = most}), lines);
    }
  }
}

TEST(Console, AtAConsoleALineOfCtrlZAloneEndsTheInput) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"180\n\x1a\r\n75\n", {"180"}},
      {"180\n\x1a\n75\n", {"180"}},
      {"180\n\x1a", {"180"}},
      {"\x1a"
       "180\n\x1a\r\n",
       {"\x1a"
        "180"}},  // not alone on its line: an ordinary byte
      {"\x1a\x1a\n", {"\x1a\x1a"}},
      {"a\x1a\n", {"a\x1a"}},
  };
  for (const std::size_t most : {std::size_t{1}, std::size_t{2}, console::buffer_size}) {
    for (const auto& [input, lines] : cases) {
      SCOPED_TRACE(testing::Message() << "reads of " << most << ", input " << input);
      memory_reads reads = windows_console();
      reads.most = most;
      EXPECT_EQ(lines_of(input, reads), lines);
    }
  }
}

// The mark ends the input as soon as its line is at hand: no read past it keeps whoever typed it
// waiting for more.
TEST(Console, AtAConsoleTheEndOfInputMarkIsReadNoFurtherThanItsLine) {
  for (const std::string input : {"180\n\x1a\n75\n", "180\n\x1a\r\n75\n"}) {
    SCOPED_TRACE(testing::PrintToString(input));
    const std::size_t mark_line_end = input.find('\n', 4) + 1;
    memory_stream stream{input, windows_console({4, mark_line_end})};
    console console{stream, "\n"};
    ASSERT_TRUE(console.next_line());
    EXPECT_EQ(console.read_more(), "180");
    EXPECT_FALSE(console.next_line());
    EXPECT_EQ(stream.taken(), mark_line_end);
  }
}

// Each line as its pieces come: [piece] after [piece], the line over after the last.
std::string pieces_of(std::string_view input, std::vector<std::size_t> cuts) {
  memory_stream stream{input, {.cuts = std::move(cuts)}};
  console console{stream, "\n"};
  std::string pieces;
  while (console.next_line()) {
    do {
      pieces += "[" + std::string{console.read_more()} + "]";
    } while (console.current_line_status() == console::line_status::going_on);
    pieces += "\n";
  }
  return pieces;
}

// The rest of a line comes whole when its line end is at hand, and the line is then over; the
// bytes at hand come otherwise, a carriage return at their end kept back for the line feed that
// may follow it. Bytes that an earlier read left in the buffer are never taken for input.
TEST(Console, GivesALineWholeWhenItsEndIsAtHand) {
  struct piece_case {
    std::string input;
    std::vector<std::size_t> cuts;  // where reads end
    std::string pieces;
  };
  const piece_case cases[] = {
      {"180\n75\n", {}, "[180]\n[75]\n"},
      {"180\r\n\r\n\n", {}, "[180]\n[]\n[]\n"},
      {"1\r2\n\r\r\n", {}, "[1\r2]\n[\r]\n"},  // a carriage return alone is the line's
      {"180\n75", {}, "[180]\n[75][]\n"},      // the input ends the last line
      {"180\n", {2}, "[18][0]\n"},
      {"180\r\n", {4}, "[180][]\n"},
      {"180\r\r\n", {4}, "[180][\r]\n"},
      {"12345\n6", {6}, "[12345]\n[6][]\n"},
      {"12345\n6\n", {6, 7}, "[12345]\n[6][]\n"},
  };
  for (const auto& [input, cuts, pieces] : cases) {
    SCOPED_TRACE(testing::PrintToString(input));
    EXPECT_EQ(pieces_of(input, cuts), pieces);
  }
}

// Text of every size, written alone or as a line of pieces: out whole, in order.
TEST(Console, WritesTextOfEverySizeWhole) {
  const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (std::size_t size = 0; size <= source.size(); ++size) {
    SCOPED_TRACE(size);
    const std::string_view text = std::string_view{source}.substr(0, size);
    memory_stream stream{""};
    {
      console console{stream, "\r\n"};
      console.make_room(3 * source.size() + 4);
      console.write(text);
      console.write_line(std::array<std::string_view, 2>{text, "|"});
      console.write_line(text);
      console.flush();
    }
    EXPECT_EQ(stream.output,
              std::string{text} + std::string{text} + "|\r\n" + std::string{text} + "\r\n");
  }
}

// Counts the writes that reach the stream.
class counting_stream final : public standard_io {
 public:
  explicit counting_stream(std::string_view input) : input_{input} {}
  std::size_t read(std::span<char> into) override { return input_.read(into); }
  void write(std::string_view bytes) override {
    ++writes;
    written += bytes.size();
  }
  void write_standard_error(std::string_view) noexcept override {}
  int writes = 0;
  std::size_t written = 0;

 private:
  memory_stream input_;
};

// At a console, where the cursor stands once the weight's answer has failed: at a line start
// when the answer was read after its prompt went out and ended with a line end that the console
// echoed, Ctrl-Z then Enter included; after the prompt otherwise.
TEST(Console, KnowsWhereTheCursorStandsAfterAnAnswer) {
  struct cursor_case {
    std::string input;
    std::vector<std::size_t> cuts;  // where reads end
    bool at_line_start;
  };
  const cursor_case cases[] = {
      // The weight's line comes in a read of its own, made after its prompt went out.
      {"180\n\x1a\r\n", {4}, true},
      {"180\n\x1a\n", {4}, true},
      {"180\n\x1a", {4}, false},
      {"180\n", {4}, false},
      {"180\nabc\n", {4}, true},
      {"180\nabc", {4}, false},
      // It came in the read of the height, before its prompt went out: typed ahead.
      {"180\nabc\n", {}, false},
  };
  for (const auto& [input, cuts, at_line_start] : cases) {
    SCOPED_TRACE(testing::PrintToString(input));
    memory_stream stream{input, windows_console(cuts)};
    console console{stream, "\r\n"};
    EXPECT_THROW(run_dialogue(console), failure);
    console.flush();  // as the report does
    EXPECT_EQ(console.cursor_at_line_start(), at_line_start);
  }
}

TEST(Console, SendsOutputOnlyWhenItMustWaitForInput) {
  std::string input;
  for (int i = 0; i < 2000; ++i) input += "180\n75\ny\n";
  input += "180\n75\nn\n";
  counting_stream stream{input};
  console console{stream, "\n"};
  EXPECT_EQ(run_dialogue(console), 0);
  // All input is there at the first read: one write before it, then only full buffers.
  EXPECT_LE(stream.writes, 2 + static_cast<int>(stream.written / console::buffer_size));
}

TEST(Console, WritesLinesWithTheLineEndItIsGiven) {
  memory_stream stream{"200\n36\nn\n"};
  console console{stream, "\r\n"};
  EXPECT_EQ(run_dialogue(console), 0);
  EXPECT_EQ(stream.output,
            harness::with_crlf(harness::pass(harness::result_line("9.00", "under weight")) +
                               std::string{harness::farewell}));
}

// Passes whose output ends at every byte before the output buffer's edge and across it, with
// either line end, the longest report and the two-line report of not-a-number among them: the room
// that a pass makes holds all it writes, and nothing written is lost or doubled.
TEST(Console, APassThatReachesTheBuffersEdgeWritesItAll) {
  const std::string nine = harness::nine_pass();
  const std::string ninety = harness::pass(harness::result_line("90.00", "obese"));
  const std::string not_a_number = std::string{harness::height_prompt}
                                       .append(harness::weight_prompt)
                                       .append(harness::separator)
                                       .append(harness::error_line)
                                       .append(harness::result_line("nan", "None"))
                                       .append("\n")
                                       .append(harness::repeat_prompt);
  // The longest index that a pass can write: every digit of the largest double, and a sign.
  const std::string longest = harness::pass(harness::result_line(
      reference::two_decimals(-std::numeric_limits<double>::max()), "under weight"));
  // A pass of ninety writes one byte more.
  const std::size_t pass_bytes = nine.size();
  for (const std::string_view line_end : {"\n", "\r\n"}) {
    for (std::size_t longer = 0; longer <= pass_bytes; ++longer) {
      std::string input, output;
      const std::size_t passes = console::buffer_size / pass_bytes;
      for (std::size_t i = 0; i < passes; ++i) {
        input += i < longer ? "200\n360\ny\n" : "200\n36\ny\n";
        output += i < longer ? ninety : nine;
      }
      input += "100\n-1.7976931348623157e308\ny\nnan\n1\nn\n";
      output += longest + not_a_number + std::string{harness::farewell};
      const std::string expected = harness::with_line_ends(output, line_end);
      SCOPED_TRACE(testing::Message() << testing::PrintToString(std::string{line_end}) << ", "
                                      << longer << " longer passes");
      memory_stream stream{input};
      console console{stream, line_end};
      ASSERT_EQ(run_dialogue(console), 0);
      ASSERT_TRUE(harness::same_text(stream.output, expected));
    }
  }
}

}  // namespace
}  // namespace bmi
