// Lines in, text out: line ends, buffer boundaries, and when output is sent.
#include "app/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogue.h"
#include "app/memory_stream.h"
#include "bmi/failure.h"

namespace bmi {
namespace {

// Every line until the input ends.
std::vector<std::string> lines_of(std::string_view input, std::size_t chunk) {
  memory_stream stream{input, chunk};
  console console{stream};
  std::vector<std::string> lines;
  try {
    for (;;) lines.emplace_back(console.read_line());
  } catch (const failure& f) {
    EXPECT_EQ(f.kind(), failure_kind::end_of_input);
  }
  return lines;
}

TEST(Console, ReadsLinesWhateverTheReadSizes) {
  using namespace std::string_literals;
  const std::string long_line(200'000, '7');
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a\nb\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},          // a last line without a line end counts
      {"a\r\nb\r\n", {"a", "b"}},    // a carriage return before the line feed goes
      {"a\r\r\n", {"a\r"}},          // only one
      {"a\rb\n\r", {"a\rb", "\r"}},  // alone, it is part of the line
      {"\n\n\r\n", {"", "", ""}},
      {"n\0\n"s, {"n\0"s}},                    // so is a NUL
      {"\xEF\xBB\xBFn\n", {"\xEF\xBB\xBFn"}},  // and any other byte
      {long_line + "\n" + long_line, {long_line, long_line}},
  };
  for (const std::size_t chunk : {1U, 2U, 3U, 7U, 4096U, 1U << 16}) {
    for (const auto& [input, lines] : cases) {
      SCOPED_TRACE(testing::Message() << "chunk " << chunk << ", input " << input.substr(0, 20));
      EXPECT_EQ(lines_of(input, chunk), lines);
    }
  }
}

// Counts the writes that reach the stream.
class counting_stream final : public byte_stream {
 public:
  explicit counting_stream(std::string_view input) : input_{input} {}
  std::size_t read(std::span<char> into) override { return input_.read(into); }
  bool write(std::string_view bytes) override {
    ++writes;
    written += bytes.size();
    return true;
  }
  int writes = 0;
  std::size_t written = 0;

 private:
  memory_stream input_;
};

TEST(Console, SendsOutputOnlyWhenItMustWaitForInput) {
  std::string input;
  for (int i = 0; i < 2000; ++i) input += "180\n75\ny\n";
  input += "180\n75\nn\n";
  counting_stream stream{input};
  console console{stream};
  EXPECT_EQ(run_dialogue(console), 0);
  // All input is there at the first read: one write before it, then only full buffers.
  EXPECT_LE(stream.writes, 2 + static_cast<int>(stream.written >> 16));
}

class broken_stream final : public byte_stream {
 public:
  std::size_t read(std::span<char>) override { return 0; }
  bool write(std::string_view) override { return false; }
};

TEST(Console, AFailedWriteIsAWriteError) {
  broken_stream stream;
  console console{stream};
  console.write_line("program exited");
  try {
    console.flush();
    ADD_FAILURE() << "no failure";
  } catch (const failure& f) {
    EXPECT_EQ(f.kind(), failure_kind::write_error);
  }
}

}  // namespace
}  // namespace bmi
