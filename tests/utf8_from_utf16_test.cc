// The Windows console's UTF-16 text as the UTF-8 that the dialogue reads, through a console
// read in memory: pairs split between reads, lone surrogates, Ctrl-Z, reads at the buffer's edge.
#include "platform/utf8_from_utf16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/console.h"
#include "tests/testing/in_process.h"
#include "tests/testing/memory_stream.h"
#include "tests/testing/parse.h"
#include "tests/testing/unicode_reference.h"

namespace bmi {
namespace {

// A console in memory that gives its text in UTF-16, at most `most` units a read, as
// ReadConsoleW does, through the converter.
class utf16_console final : public standard_io {
 public:
  utf16_console(std::u16string_view text, std::size_t most) : text_{text}, most_{most} {}

  std::size_t read(std::span<char> into) override {
    const std::size_t n = converter_.read(into, [&](std::span<char16_t> units) {
      asked.push_back(units.size());
      const std::size_t count = std::min({units.size(), most_, text_.size() - taken_});
      text_.copy(units.data(), count, taken_);
      taken_ += count;
      return count;
    });
    if (n > into.size()) overflowed = true;
    return n;
  }
  void write(std::string_view bytes) override { output.append(bytes); }
  void write_standard_error(std::string_view bytes) noexcept override { errors.append(bytes); }
  bool ctrl_z_ends_input() const override { return true; }
  bool input_is_terminal() const override { return true; }

  std::string output;
  std::string errors;
  std::vector<std::size_t> asked;  // the units asked for, read by read
  bool overflowed = false;

 private:
  std::u16string_view text_;
  std::size_t most_;
  std::size_t taken_ = 0;
  utf8_from_utf16 converter_;
};

// All the bytes, read into a buffer of the given size.
std::string read_all(utf16_console& console, std::size_t buffer) {
  std::string bytes;
  std::vector<char> into(buffer);
  while (const std::size_t n = console.read(into)) bytes.append(into.data(), n);
  return bytes;
}

// Pairs of surrogates wherever the reads cut them, characters at the edges of each length of
// UTF-8, and lone surrogates before the longest characters, read into every buffer from the
// smallest: each read asks for at most a third of the buffer and never writes past it. The bytes
// are checked by the reference's own decoding, and the lone surrogates' bytes as written out.
TEST(Utf8FromUtf16, JoinsPairsWhereverTheReadsEnd) {
  const std::pair<std::u16string, std::string> cases[] = {
      {u"1\U0001E951\U0001E950\u0661 \u00A0\U0010FFFF\U00010000x\r\n",
       reference::utf8(U"1\U0001E951\U0001E950\u0661 \u00A0\U0010FFFF\U00010000x\r\n")},
      {u"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF",
       "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
      {u"a\xD800\u0800\u0800\xDBFF\uFFFF\uFFFF",
       "a\xED\xA0\x80\xE0\xA0\x80\xE0\xA0\x80\xED\xAF\xBF\xEF\xBF\xBF\xEF\xBF\xBF"},
  };
  for (const auto& [text, expected] : cases) {
    for (std::size_t most = 1; most <= text.size(); ++most) {
      for (const std::size_t buffer :
           {utf8_from_utf16::most_bytes(1), std::size_t{7}, std::size_t{8},
            utf8_from_utf16::most_bytes(2), std::size_t{64}, console::buffer_size}) {
        SCOPED_TRACE(testing::Message() << most << " units a read, a buffer of " << buffer);
        utf16_console console{text, most};
        EXPECT_EQ(read_all(console, buffer), expected);
        EXPECT_FALSE(console.overflowed);
        EXPECT_LE(*std::max_element(console.asked.begin(), console.asked.end()), buffer / 3);
      }
    }
  }
}

// A surrogate without its other half becomes bytes that no number takes.
TEST(Utf8FromUtf16, WritesALoneSurrogateAsBytesThatNoNumberTakes) {
  const std::pair<std::u16string, std::string> cases[] = {
      {u"1\xD800"
       u"8",
       "1\xED\xA0\x80"
       "8"},
      {u"1\xDC00", "1\xED\xB0\x80"},
      {u"18\xDBFF", "18\xED\xAF\xBF"},                          // a high one at the very end
      {u"\xD800\xD83A\xDD51", "\xED\xA0\x80\xF0\x9E\xA5\x91"},  // a high one, then a pair
      {u"\xDFFF\xD800", "\xED\xBF\xBF\xED\xA0\x80"},
  };
  for (const auto& [text, bytes] : cases) {
    for (std::size_t most = 1; most <= text.size(); ++most) {
      utf16_console console{text, most};
      EXPECT_EQ(read_all(console, 64), bytes) << most;
    }
    EXPECT_EQ(harness::parse_number(bytes), std::nullopt) << testing::PrintToString(bytes);
  }
}

// Typed in another script at the console, the answers read as their ASCII twins do; a line of
// Ctrl-Z ends the input as before.
TEST(Utf8FromUtf16, TheDialogueReadsTheConsolesDigits) {
  const std::pair<std::u16string, std::string> cases[] = {
      {u"\u0661\u0667\u0665.\u0663\r\n\u0666\u0668.\u0664\r\nn\r\n", "175.3\r\n68.4\r\nn\r\n"},
      {u"\U0001E951\U0001E957\U0001E955\r\n\U0001E957\U0001E955\r\n\x1A\r\n",
       "175\r\n75\r\n\x1A\r\n"},
      {u"\uFF11\uFF18\uFF10\u3000\r\n\x1A\r\n", "180\r\n\x1A\r\n"},
  };
  for (const auto& [typed, ascii] : cases) {
    const auto expected = harness::run_in_process(memory_stream{ascii, windows_console()}, "\r\n");
    for (std::size_t most = 1; most <= typed.size(); ++most) {
      EXPECT_EQ(harness::run_in_process(utf16_console{typed, most}, "\r\n"), expected) << most;
    }
  }
}

}  // namespace
}  // namespace bmi
