// The whole dialogue on arbitrary input, in memory: it ends, and what it writes is a
// well-formed transcript that agrees with how it ended.
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "tests/testing/in_process.h"
#include "tests/testing/memory_stream.h"
#include "tests/testing/transcript.h"

namespace {

using bmi::fuzzing::check;
using bmi::harness::error_line;
using bmi::harness::farewell;
using bmi::harness::height_prompt;
using bmi::harness::repeat_prompt;
using bmi::harness::separator;
using bmi::harness::weight_prompt;

bool take(std::string_view& text, std::string_view piece) {
  if (!text.starts_with(piece)) return false;
  text.remove_prefix(piece.size());
  return true;
}

// Reads passes off the front of the transcript; gives what is left after the last whole one.
std::string_view take_passes(std::string_view text, std::string_view& last_step) {
  static const std::regex result{
      "Your BMI is (-?[0-9]+\\.[0-9][0-9]|-?inf|nan) which is considered as "
      "(under weight|Normal|over weight|obese|None)"};
  last_step = "start";
  for (;;) {
    if (!take(text, height_prompt)) return text;
    last_step = height_prompt;
    if (!take(text, weight_prompt)) return text;
    last_step = weight_prompt;
    if (!take(text, separator)) return text;
    last_step = separator;
    if (text.empty()) return text;
    const bool error = take(text, error_line);
    const auto end = text.find('\n');
    check(end != std::string_view::npos);
    const std::string line{text.substr(0, end)};
    std::smatch match;
    check(std::regex_match(line, match, result));
    check(error == (match[2] == "None") && error == (match[1] == "nan"));
    text.remove_prefix(end + 1);
    check(take(text, repeat_prompt));
    last_step = repeat_prompt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte sets how many bytes a read gives, to move the buffer boundaries around: one of
  // sixteen sizes from 1 byte to most of the buffer (61,396 bytes of 65,536), in steps of a
  // prime.
  constexpr std::size_t sizes = 16, step = 4093;
  const std::string_view input{reinterpret_cast<const char*>(data) + 1, size - 1};
  const auto run =
      bmi::harness::run_in_process(bmi::memory_stream{input, {.most = 1 + data[0] % sizes * step}});
  std::string_view last_step;
  const std::string_view rest = take_passes(run.output, last_step);
  if (!run.failed) {
    check(run.status == 0 && last_step == repeat_prompt && rest == farewell && run.errors.empty());
    return 0;
  }
  check(rest.empty() && run.status != 0);
  switch (*run.failed) {
    case bmi::failure_kind::not_a_number:
      check(last_step == height_prompt || last_step == weight_prompt);
      break;
    case bmi::failure_kind::end_of_input:
      check(last_step != separator);
      break;
    case bmi::failure_kind::division_by_zero:
      check(last_step == separator);
      break;
    case bmi::failure_kind::read_error:
    case bmi::failure_kind::write_error:
      check(false);  // memory gives and takes every byte
  }
  return 0;
}
