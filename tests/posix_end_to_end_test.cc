// The built program where only a POSIX system can set the scene: closed and odd standard
// streams, file size limits, inputs made in a pipe, and the peak of its memory.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/testing/process.h"
#include "tests/testing/report_case.h"
#include "tests/testing/run_bmi.h"
#include "tests/testing/transcript.h"

namespace bmi::harness {
namespace {

std::string repeat(std::string_view text, std::size_t count) {
  std::string repeated;
  for (std::size_t i = 0; i < count; ++i) repeated += text;
  return repeated;
}

TEST(PosixEndToEnd, FailureReportsGiveTheSystemsReason) {
  const std::string nine = nine_pass();
  const std::string both_prompts = height_and_weight_prompts();
  const report_case cases[] = {
      // Bytes without end: the verdict comes at the first, and the report quotes 40 of them.
      {.options = {.input_file = "/dev/zero"},
       .output = std::string{height_prompt},
       .status = 1,
       .errors = "bmi: not_a_number: height \"" + repeat("\\x00", 40) + "\"... is not a number\n"},
      // Input that cannot be read.
      {.output = std::string{height_prompt},
       .status = 2,
       .errors = "bmi: end_of_input: cannot read standard input: Bad file descriptor\n"},
      {.options = {.input_file = "."},
       .output = std::string{height_prompt},
       .status = 2,
       .errors = "bmi: end_of_input: cannot read standard input: Is a directory\n"},
      // Output that cannot be written, whole or in part.
      unwritable(output_to::closed, "Bad file descriptor"),
      unwritable(output_to::read_only, "Bad file descriptor"),
      unwritable(output_to::full_disk, "No space left on device"),
      {.input = input_pieces{{"200\n36\nn\n"}},
       .options = {.output_limit = 100},
       .output = (nine + std::string{farewell}).substr(0, 100),
       .status = 4,
       .errors = "bmi: write_error: cannot write standard output: File too large\n"},
      // Output lost while sending what came before another failure's report.
      {.input = input_pieces{{"0\n1\n"}},
       .options = {.output_limit = 40},
       .output = both_prompts,
       .status = 4,
       .errors = "bmi: write_error: cannot write standard output: File too large\n"},
  };
  expect_reports(cases);
}

// Standard error left non-blocking, and full when the report comes: the report waits for room
// and arrives whole once the reader drains the pipe.
TEST(PosixEndToEnd, AReportWaitsForRoomOnAFullStandardError) {
  const pipe_ends input = open_pipe(), output = open_pipe(), errors = open_pipe();
  ::fcntl(errors.write, F_SETFL, O_NONBLOCK);
  std::string filler;
  const std::string block(4096, 'x');
  for (ssize_t n; (n = ::write(errors.write, block.data(), block.size())) > 0;) {
    filler.append(block, 0, static_cast<std::size_t>(n));
  }
  ASSERT_EQ(::write(input.write, "abc\n", 4), 4);
  ::close(input.write);
  const pid_t pid = start_bmi({input.read, output.write, errors.write});
  ::close(input.read);
  ::close(output.write);
  ::close(errors.write);
  // The prompt goes out just before the line is read: the report follows at once, into the
  // full pipe. A moment more, and only then the pipe is drained.
  std::string prompt(height_prompt.size(), '\0');
  ASSERT_EQ(::read(output.read, prompt.data(), prompt.size()), static_cast<ssize_t>(prompt.size()));
  EXPECT_EQ(prompt, height_prompt);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::string drained = read_to_end(errors.read);
  ::close(output.read);
  ::close(errors.read);
  EXPECT_EQ(wait_for_exit(pid), 1);
  EXPECT_EQ(drained, filler + "bmi: not_a_number: height \"abc\" is not a number\n");
}

struct long_input_case {
  const char* name;
  input_pieces input;
  std::string output;  // the end of standard output
  int status;
};

// Inputs of a great length, made in the pipe as the program reads them: zeros, blanks and
// answers by the many (millions), and passes by the hundredth of that.
std::vector<long_input_case> long_inputs(std::size_t many) {
  const auto result = [&](std::string_view value, std::string_view label) {
    return result_line(value, label) + "\n" + std::string{repeat_prompt} + std::string{farewell};
  };
  const std::string far_exponent = "18e" + std::to_string(many + 3) + "\n75\nn\n";
  return {
      {"a height of many digits",
       {{"1"}, {"0", many}, {"\n75\nn\n"}},
       result("0.00", "under weight"),
       0},
      {"a tie resolved to even after many zeros",
       {{"100\n9007199254740993."}, {"0", many}, {"\nn\n"}},
       result("9007199254740992.00", "obese"),
       0},
      {"a tie broken by a last 1 after many zeros",
       {{"100\n9007199254740993."}, {"0", many}, {"1\nn\n"}},
       result("9007199254740994.00", "obese"),
       0},
      {"a tie decided beyond the twentieth digit",
       {{"100\n1.000000000000000111022302462515654042363166809082031250"}, {"0", many}, {"1\nn\n"}},
       result("1.00", "under weight"),
       0},
      // Halfway between the two largest doubles, to the even one.
      {"a tie at the end of a 309-digit integer part",
       {{"100\n"
         "1797693134862315608353258760581052985162070023416521662616611746258695532672923265745300"
         "9928794654924675063149033587701752208710592698796290627760473556921329019091915239418047"
         "6217125334960946356387261286640198029037799514183602981511756283727771403830521483963923"
         "935633133642802139091669457927874464075218944"
         "."},
        {"0", many},
        {"\nn\n"}},
       result("179769313486231550856124328384506240234343437157459335924404872448581845754556114388"
              "4706"
              "399431262203219608040271573715708098528849645117430440876627676009095943319277282370"
              "7887"
              "618876057953256376869865406482526211577101579146398301485770400812341945938624514172"
              "3703"
              "148097529108423358883457665451722744025579520"
              ".00",
              "obese"),
       0},
      {"many zeros after the point, then a 1",
       {{"0."}, {"0", many}, {"1\n75\n"}},
       std::string{separator},
       3},
      {"an exponent that makes up for the places of the zeros",
       {{"0."}, {"0", many}, {far_exponent}},
       result("23.15", "Normal"),
       0},
      {"a height of many four-byte digits (Adlam)",
       {{"\xF0\x9E\xA5\x91"}, {"\xF0\x9E\xA5\x90", many / 50}, {"\n75\nn\n"}},
       result("0.00", "under weight"),
       0},
      {"many no-break spaces before a height in Devanagari digits",
       {{"\xC2\xA0", many / 2}, {"\xE0\xA5\xA7\xE0\xA5\xAE\xE0\xA5\xA6\n75\nn\n"}},
       result("23.15", "Normal"),
       0},
      {"many blanks before a height",
       {{" ", many}, {"180\n75\nn\n"}},
       result("23.15", "Normal"),
       0},
      {"an answer of many bytes",
       {{"200\n36\n"}, {"y", many}, {"\n200\n36\nn\n"}},
       result("9.00", "under weight"),
       0},
      {"many passes",
       {{"180\n75\ny\n", many / 100}, {"180\n75\nn\n"}},
       result("23.15", "Normal"),
       0},
  };
}

void expect_answers(const std::vector<long_input_case>& cases, bool measure_peak) {
  for (const auto& [name, input, output, status] : cases) {
    SCOPED_TRACE(name);
    const auto run = run_bmi(input, {.measure_peak = measure_peak});
    EXPECT_TRUE(run.output.ends_with(output)) << run.output.substr(0, 200);
    EXPECT_EQ(run.status, status) << run.errors;
    if (measure_peak) {
      constexpr long bound_kib = 1536;  // 1.5 MiB
      EXPECT_LE(run.peak_kib, bound_kib);
    }
  }
}

// Each long input ends as it should: a hundred times shorter than below, so that it runs under
// an emulator too.
TEST(PosixEndToEnd, LongInputEndsAsItShould) { expect_answers(long_inputs(1'000'000), false); }

// The same inputs at a hundred million, each within a fixed bound on the program's memory.
TEST(PosixEndToEnd, LongInputInBoundedMemory) {
  if (!can_measure_peak()) {
    GTEST_SKIP() << "the peak memory of the program is not its own under an emulator or a "
                    "sanitizer";
  }
  expect_answers(long_inputs(100'000'000), true);
}

}  // namespace
}  // namespace bmi::harness
