// The fixture folder, read whole.
#include "tests/testing/fixtures.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "tests/testing/run_bmi.h"     // read_file
#include "tests/testing/transcript.h"  // repeat_prompt

namespace bmi::harness {

// Loads the test cases of the current folder into memory, and turns a byte offset in an output
// into the pass it falls in. An incomplete set of files, or none at all, throws instead of giving
// fewer cases. pass_at works on text alone: it counts the repeat prompts before the offset, then
// steps over three input lines for each one to quote the answers that follow.
std::vector<fixture> all_fixtures() {
  namespace fs = std::filesystem;
  std::vector<fixture> fixtures;
  for (const auto& entry : fs::directory_iterator{fs::current_path()}) {
    if (entry.path().extension() != ".in") continue;
    const fs::path base = entry.path().filename().replace_extension();
    const std::string name = base.string();
    if (!fs::exists(name + ".out")) throw std::runtime_error{"a fixture without its .out: " + name};
    const bool failed = fs::exists(name + ".status");
    if (failed != fs::exists(name + ".err")) {
      throw std::runtime_error{"a fixture with a .status and no .err, or the other way: " + name};
    }
    fixtures.push_back({name, read_file(name + ".in"), read_file(name + ".out"),
                        failed ? std::stoi(read_file(name + ".status")) : 0,
                        failed ? read_file(name + ".err") : ""});
  }
  if (fixtures.empty()) throw std::runtime_error{"no fixtures in " + fs::current_path().string()};
  // directory_iterator gives entries in no specified order; sorting by name makes the result
  // repeatable.
  std::sort(fixtures.begin(), fixtures.end(),
            [](const fixture& a, const fixture& b) { return a.name < b.name; });
  return fixtures;
}

std::string pass_at(std::string_view input, std::string_view output, std::size_t offset) {
  std::size_t pass = 0;
  for (std::size_t at = output.find(repeat_prompt); at != std::string_view::npos && at < offset;
       at = output.find(repeat_prompt, at + 1)) {
    ++pass;
  }
  std::string named = "pass " + std::to_string(pass + 1);
  // The pass's three answers, each a line of the input.
  std::size_t start = 0;
  // With one prompt counted and input "180\n75\ny\n170\n", start goes 4, 7, 9, where "170" begins.
  for (std::size_t line = 0; line < 3 * pass && start <= input.size(); ++line) {
    // Without another newline, find gives npos and start becomes size + 1, which ends this loop
    // and skips the next.
    start = std::min(input.find('\n', start), input.size()) + 1;
  }
  constexpr std::string_view asked[] = {"height", "weight", "answer"};
  for (std::size_t i = 0; i < 3 && start < input.size(); ++i) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    std::string_view answer = input.substr(start, end - start);
    if (answer.ends_with('\r')) answer.remove_suffix(1);
    named += (i == 0 ? ": " : ", ") + std::string{asked[i]} + " \"" + std::string{answer} + "\"";
    // The last line had no newline, so no further answer follows.
    if (end == input.size()) break;
    start = end + 1;
  }
  return named;
}

}  // namespace bmi::harness
