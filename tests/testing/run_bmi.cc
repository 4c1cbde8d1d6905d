// What running bmi needs on every platform: where it is, what runs it, and line ends.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/standard_streams.h"  // bmi::native_line_end
#include "tests/testing/run_bmi.h"
#include "tests/testing/transcript.h"  // with_line_ends

namespace bmi::harness {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

}  // namespace

std::string executable_path() {
  std::string path = environment("BMI_EXECUTABLE");
  if (path.empty()) {
    throw std::runtime_error{
        "BMI_EXECUTABLE is not set: it names the bmi program to test (ctest sets it)"};
  }
  return path;
}

std::vector<std::string> emulator() {
  std::vector<std::string> words;
  std::istringstream line{environment("BMI_EMULATOR")};  // words between blanks
  for (std::string word; line >> word;) words.push_back(word);
  return words;
}

std::string read_file(const std::string& path) {
  std::ifstream file{path, std::ios::binary};
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::string native(std::string_view text) { return with_line_ends(text, native_line_end); }

}  // namespace bmi::harness
