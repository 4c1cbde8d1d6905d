// The whole dialogue in process, over input in memory: however the reads cut the input, and
// whatever shape an answer to the repeat question has.
#include "app/dialogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bmi/bmi.h"
#include "tests/fixtures.h"
#include "tests/memory_stream.h"
#include "tests/run_bmi.h"  // read_file
#include "tests/transcript.h"

namespace bmi {
namespace {

// What a run leaves: its output, and the failure that ended it, if one did.
struct outcome {
  std::string output;
  std::optional<failure_kind> failed;
  std::string detail;
  bool operator==(const outcome&) const = default;
};

void PrintTo(const outcome& run, std::ostream* out) {
  *out << '"' << run.output << "\" "
       << (run.failed ? info(*run.failed).name : std::string_view{"no failure"}) << ' '
       << run.detail;
}

outcome run(memory_stream stream) {
  console console{stream, "\n"};
  try {
    run_dialogue(console);
    return {stream.output, std::nullopt, ""};
  } catch (const failure& failure) {
    console.flush();
    return {stream.output, failure.kind(), std::string{failure.detail()}};
  }
}

// Each fixture in two pieces, at every place the first read can end, and one byte at a time:
// reads that end inside a line, between a carriage return and its line feed, inside the bytes
// that a report quotes. Each run gives exactly what the whole input gives.
TEST(Dialogue, FixturesGiveTheSameWhereverTheReadsEnd) {
  for (const auto& [name, status] : harness::fixtures) {
    SCOPED_TRACE(name);
    const std::string base = name;  // the tests run in the fixture folder
    const std::string input = harness::read_file(base + ".in");
    const outcome whole = run(memory_stream{input});
    EXPECT_EQ(whole.output, harness::read_file(base + ".out"));
    EXPECT_EQ(whole.failed ? info(*whole.failed).exit_status : 0, status);
    // Every two pieces of the short fixtures; the long one only whole and a byte at a time.
    for (std::size_t cut = 1; cut < input.size() && input.size() < 4096; ++cut) {
      ASSERT_EQ(run(memory_stream{input, 1 << 16, false, {cut}}), whole) << "cut at " << cut;
    }
    EXPECT_EQ(run(memory_stream{input, 1}), whole) << "a byte at a time";
  }
}

// Only a line of n or N alone ends the loop; the line's end is \n or \r\n and nothing else.
TEST(Dialogue, OnlyALoneNEndsTheLoop) {
  using harness::pass;
  const std::string nine = pass("Your BMI is 9.00 which is considered as under weight");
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
    for (const std::size_t chunk : {1U, 2U, 3U, 1U << 16}) {
      SCOPED_TRACE(testing::Message()
                   << "answer " << testing::PrintToString(answer) << ", reads of " << chunk);
      EXPECT_EQ(run(memory_stream{input, chunk}).output, output);
    }
  }
}

}  // namespace
}  // namespace bmi
