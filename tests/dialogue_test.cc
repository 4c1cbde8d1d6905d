// The whole dialogue in process, over input in memory: however the reads cut the input, and
// whatever shape an answer to the repeat question has.
#include "app/dialogue.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bmi/bmi.h"
#include "tests/testing/fixture_gave.h"
#include "tests/testing/fixtures.h"
#include "tests/testing/in_process.h"
#include "tests/testing/memory_stream.h"
#include "tests/testing/same_text.h"
#include "tests/testing/transcript.h"

namespace bmi {
namespace {

using harness::outcome;

outcome run(memory_stream stream) { return harness::run_in_process(std::move(stream)); }

// Each fixture in two pieces, at every place the first read can end, and one byte at a time:
// reads that end inside a line, between a carriage return and its line feed, inside the bytes
// that a report quotes. Each run gives exactly what the whole input gives.
TEST(Dialogue, FixturesGiveTheSameWhereverTheReadsEnd) {
  for (const harness::fixture& expected : harness::all_fixtures()) {
    const std::string& input = expected.input;
    SCOPED_TRACE(expected.name);
    const outcome whole = run(memory_stream{input});
    EXPECT_TRUE(harness::fixture_gave(expected, {whole.output, whole.status, whole.errors}));
    // Every two pieces of the short fixtures; the long one only whole and a byte at a time.
    for (std::size_t cut = 1; cut < input.size() && input.size() < 4096; ++cut) {
      ASSERT_EQ(run(memory_stream{input, {.cuts = {cut}}}), whole) << "cut at " << cut;
    }
    const outcome bytewise = run(memory_stream{input, {.most = 1}});
    EXPECT_TRUE(harness::same_text(bytewise.output, whole.output)) << "a byte at a time";
    EXPECT_EQ(bytewise.failed, whole.failed) << "a byte at a time";
    EXPECT_EQ(bytewise.errors, whole.errors) << "a byte at a time";
  }
}

// Every file in the fixture folder belongs to a fixture that runs: none is passed over.
TEST(Fixtures, EveryFileThereBelongsToAFixtureThatRuns) {
  std::set<std::string> names;
  for (const auto& fixture : harness::all_fixtures()) names.insert(fixture.name);
  for (const auto& entry : std::filesystem::directory_iterator{"."}) {
    const auto& path = entry.path();
    SCOPED_TRACE(path.string());
    EXPECT_TRUE(path.extension() == ".in" || path.extension() == ".out" ||
                path.extension() == ".status" || path.extension() == ".err");
    EXPECT_TRUE(names.contains(path.stem().string()));
  }
}

// Each rejected form of a height, alone on its line, and the exact report it gets, whatever
// the reads: the report quotes every byte of the line that a reader had already taken.
TEST(Dialogue, ARejectedHeightIsQuotedAsTyped) {
  const std::pair<std::string, std::string> cases[] = {
      {"", R"(height "" is not a number)"},
      {"180cm", R"(height "180cm" is not a number)"},
      {"1,80", R"(height "1,80" is not a number)"},
      {"1 80", R"(height "1 80" is not a number)"},
      {"1__0", R"(height "1__0" is not a number)"},
      {"_1", R"(height "_1" is not a number)"},
      {"1_.5", R"(height "1_.5" is not a number)"},
      {"0x10", R"(height "0x10" is not a number)"},
      {".", R"(height "." is not a number)"},
      {"1.2.3", R"(height "1.2.3" is not a number)"},
      {"1234567.8.", R"(height "1234567.8." is not a number)"},
      {"123456789x", R"(height "123456789x" is not a number)"},
      {"\xC2"
       "180",
       R"(height "\xc2180" is not a number)"},
      {"\xD9\xA1"
       "8",  // Arabic-Indic 1, then an ASCII 8: shown as typed
       "height \"\xD9\xA1"
       "8\" is not a number"},
      {"180\xD9", R"(height "180\xd9" is not a number)"},  // cut by the line end
      // A four-byte digit across the last quoted byte: left out whole, whatever the reads.
      {std::string(38, '1') + "\xF0\x9E\xA5\x91",
       "height \"" + std::string(38, '1') + "\"... is not a number"},
      {"1\r2", R"(height "1\x0d2" is not a number)"},
      {std::string(41, '7') + "x", "height \"" + std::string(40, '7') + "\"... is not a number"},
  };
  for (const auto& [line, detail] : cases) {
    for (const std::string_view end : {"\n", "\r\n", ""}) {
      const std::string input = line + std::string{end};
      for (const std::size_t most : {std::size_t{1}, std::size_t{2}, console::buffer_size}) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(input) << ", reads of " << most);
        const outcome result = run(memory_stream{input, {.most = most}});
        if (line.empty() && end.empty()) {
          EXPECT_EQ(result.failed, failure_kind::end_of_input);  // no line at all
          continue;
        }
        EXPECT_EQ(result.output, harness::height_prompt);
        EXPECT_EQ(result.failed, failure_kind::not_a_number);
        EXPECT_EQ(result.detail, detail);
      }
    }
  }
}

// At a terminal that keeps at most a few bytes of a line and drops the rest unseen, a line
// that long may have lost its end: it is refused, saying why. A byte shorter, or through a pipe,
// it is read.
TEST(Dialogue, ALineAsLongAsTheTerminalKeepsIsRefused) {
  const memory_reads terminal{.terminal = true, .terminal_line_limit = 10};
  const std::string nine = harness::nine_pass();
  const std::string farewell{harness::farewell};
  EXPECT_EQ(run(memory_stream{"   200.000\n36\nn\n", {}}).output, nine + farewell);
  EXPECT_EQ(run(memory_stream{"  200.000\n36\nn\n", terminal}).output, nine + farewell);
  EXPECT_EQ(run(memory_stream{"200\n36.000000\nn\n", terminal}).output, nine + farewell);
  const outcome cut = run(memory_stream{"   200.000\n36\nn\n", terminal});
  EXPECT_EQ(cut.output, harness::height_prompt);
  EXPECT_EQ(cut.failed, failure_kind::not_a_number);
  EXPECT_EQ(cut.detail,
            "height of 10 bytes or more is cut: a terminal keeps at most 10 bytes of a line; "
            "pipe long answers in");
  EXPECT_EQ(run(memory_stream{"200\n36.0000000\n", terminal}).failed, failure_kind::not_a_number);
  // Cut in whatever pieces the bytes come, whatever they are, once the cut comes before the
  // number and its quote are settled: a number whose rest no longer parses, letters whose quote
  // is not full yet. Letters past what a quote holds are wrong whatever was cut: read no further,
  // they keep their quote.
  const memory_reads in_pieces{.most = 7, .terminal = true, .terminal_line_limit = 50};
  const memory_reads small_pieces{.most = 7, .terminal = true, .terminal_line_limit = 30};
  const std::pair<std::string, memory_reads> cut_lines[] = {
      {"1" + std::string(48, '0') + "_", in_pieces},
      {std::string(30, 'x'), small_pieces},
  };
  for (const auto& [line, reads] : cut_lines) {
    SCOPED_TRACE(line);
    const outcome line_cut = run(memory_stream{line + "\n36\nn\n", reads});
    EXPECT_EQ(line_cut.failed, failure_kind::not_a_number);
    EXPECT_EQ(line_cut.detail, "height of " + std::to_string(*reads.terminal_line_limit) +
                                   " bytes or more is cut: a terminal keeps at most " +
                                   std::to_string(*reads.terminal_line_limit) +
                                   " bytes of a line; pipe long answers in");
  }
  for (const std::size_t letters : {49U, 50U, 200U}) {
    const std::string input = std::string(letters, 'x') + "\n36\nn\n";
    EXPECT_EQ(run(memory_stream{input, in_pieces}).detail,
              "height \"" + std::string(40, 'x') + "\"... is not a number");
  }
}

// A line's length counts every byte it gives, a carriage return once it is the line's own and
// never a line end's, however the reads split it; and the limit is the one that the terminal
// had when the bytes were read, whatever its mode is later.
TEST(Dialogue, ALineIsMeasuredAsTheTerminalKeptIt) {
  const std::string cut_at_10 =
      "height of 10 bytes or more is cut: a terminal keeps at most 10 bytes of a line; pipe long "
      "answers in";
  const std::string tiny_index =
      harness::pass(harness::result_line("0.00", "under weight")) + std::string{harness::farewell};
  const struct {
    const char* name;
    std::string input;
    memory_reads reads;
    std::string output;
    std::string detail;
  } cases[] = {
      // Nine digits and a carriage return that no line feed follows: ten bytes, cut.
      {"a last line ending on a carriage return",
       "123456789\r",
       {.terminal = true, .terminal_line_limit = 10},
       std::string{harness::height_prompt},
       cut_at_10},
      {"the same in pieces",
       "123456789\r",
       {.most = 4, .terminal = true, .terminal_line_limit = 10},
       std::string{harness::height_prompt},
       cut_at_10},
      // Eight digits, then a line end: eight bytes, read whole or split after the carriage return.
      {"a line end read whole",
       "20000000\r\n36\r\nn\r\n",
       {.terminal = true, .terminal_line_limit = 9},
       tiny_index,
       ""},
      {"a line end split after its carriage return",
       "20000000\r\n36\r\nn\r\n",
       {.cuts = {9}, .terminal = true, .terminal_line_limit = 9},
       tiny_index,
       ""},
      {"the mode changed after the read",
       "   200.000\n36\nn\n",
       {.terminal = true, .terminal_line_limit = 10, .mode_changes_once_asked = true},
       std::string{harness::height_prompt},
       cut_at_10},
      // Ten bytes kept of a longer line, typed once the terminal had turned canonical.
      {"the mode changed while the read waited",
       "   200.000\n36\nn\n",
       {.terminal = true, .terminal_line_limit = 10, .mode_changes_in_first_read = true},
       std::string{harness::height_prompt},
       cut_at_10},
  };
  for (const auto& [name, input, reads, output, detail] : cases) {
    SCOPED_TRACE(name);
    const outcome run_of = run(memory_stream{input, reads});
    EXPECT_EQ(run_of.output, output);
    EXPECT_EQ(run_of.detail, detail);
  }
  // The made-up mode change is one: after each read, the limit is there once, then gone.
  memory_stream changing{
      "1\n2\n",
      {.most = 2, .terminal = true, .terminal_line_limit = 10, .mode_changes_once_asked = true}};
  std::array<char, 2> bytes{};
  for (int read = 0; read < 2; ++read) {
    ASSERT_EQ(changing.read(bytes), 2U);
    EXPECT_EQ(changing.terminal_line_limit(), std::optional<std::size_t>{10});
    EXPECT_EQ(changing.terminal_line_limit(), std::nullopt);
  }
  // The one in the first read: no limit before it, the limit from it on.
  memory_stream in_read{
      "1\n2\n",
      {.most = 2, .terminal = true, .terminal_line_limit = 10, .mode_changes_in_first_read = true}};
  EXPECT_EQ(in_read.terminal_line_limit(), std::nullopt);
  for (int read = 0; read < 2; ++read) {
    ASSERT_EQ(in_read.read(bytes), 2U);
    EXPECT_EQ(in_read.terminal_line_limit(), std::optional<std::size_t>{10});
  }
}

// Past the limit in pieces, without a line end, the report names the terminal's limit, not
// the bytes read, and starts a line of its own after the answer.
TEST(Dialogue, ALineCutInPiecesIsReportedWithTheTerminalsLimit) {
  const memory_reads terminal{.most = 3,
                              .terminal = true,
                              .terminal_line_limit = 10,
                              .output_and_errors_are_terminals = true};
  for (const std::string& line : {std::string(13, '1'), std::string(45, 'x')}) {
    SCOPED_TRACE(line);
    const outcome cut = run(memory_stream{line, terminal});
    EXPECT_EQ(cut.output, harness::height_prompt);
    EXPECT_EQ(cut.errors,
              "\nbmi: not_a_number: height of 10 bytes or more is cut: a terminal keeps at most 10 "
              "bytes of a line; pipe long answers in\n");
  }
}

// A terminal that cuts nothing (one in non-canonical mode) has its lines read whole, as from a
// pipe, however long; and no piece is asked for once the answer is known to be wrong, since
// there the next key may never come.
TEST(Dialogue, ATerminalThatCutsNothingIsReadAsAPipe) {
  const memory_reads keys{.most = 1, .terminal = true};
  const std::string long_height = "200." + std::string(4996, '0');
  EXPECT_EQ(
      run(memory_stream{long_height + "\n36\nn\n", keys}).output,
      harness::pass(harness::result_line("9.00", "under weight")) + std::string{harness::farewell});
  const std::pair<std::string, std::size_t> rejected[] = {
      // The line, and how many of its bytes the report needs.
      {std::string(41, 'x') + "yyy", 41},
      {"180cm" + std::string(50, ' '), 41},
      {"abc\n", 4},
  };
  for (const auto& [line, needed] : rejected) {
    SCOPED_TRACE(line);
    memory_stream stream{line, keys};
    console console{stream, "\n"};
    EXPECT_THROW(run_dialogue(console), failure);
    EXPECT_EQ(stream.taken(), needed);
  }
}

// Only a line of n or N alone ends the loop; the line's end is \n or \r\n and nothing else.
TEST(Dialogue, OnlyALoneNEndsTheLoop) {
  using harness::pass;
  const std::string nine = harness::nine_pass();
  const std::string farewell{harness::farewell};
  const std::string next = "200\n36\nn\n";  // another pass, then the end
  const std::pair<std::string, std::string> cases[] = {
      // The answer and what follows it; the output after the first pass.
      {"n\n", farewell},
      {"N\n", farewell},
      {"n", farewell},
      {"n\r\n", farewell},
      {"N\r\n", farewell},
      {"n\r\r\n" + next, nine + farewell},  // the answer is n and a carriage return
      {"n\r\r\r\n" + next, nine + farewell},
      {"n\r", std::string{harness::height_prompt}},  // n\r, then the input ends
      {"\rn\n" + next, nine + farewell},
      {"\r\n" + next, nine + farewell},
      {"\r\r\n" + next, nine + farewell},
      {"\n" + next, nine + farewell},
      {"\n\n" + next, std::string{harness::height_prompt}},  // then an empty height
      {"\r\n\r\n" + next, std::string{harness::height_prompt}},
      {"\r\n\n" + next, std::string{harness::height_prompt}},
      {"y\n" + next, nine + farewell},
      {"no\n" + next, nine + farewell},
      {"nn\n" + next, nine + farewell},
      {" n\n" + next, nine + farewell},
      {"n \n" + next, nine + farewell},
      {std::string{"n\0\n", 3} + next, nine + farewell},
      {"\xC5\x84\n" + next, nine + farewell},  // a letter n with an accent
  };
  for (const auto& [answer, after] : cases) {
    const std::string input = "200\n36\n" + answer;
    const std::string output = nine + after;
    for (const std::size_t most :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, console::buffer_size}) {
      SCOPED_TRACE(testing::Message()
                   << "answer " << testing::PrintToString(answer) << ", reads of " << most);
      EXPECT_EQ(run(memory_stream{input, {.most = most}}).output, output);
    }
  }
}

}  // namespace
}  // namespace bmi
