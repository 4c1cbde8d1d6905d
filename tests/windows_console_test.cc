// Windows only: each question about a console is asked of the standard handle it concerns.
#include "platform/windows_console.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bmi {
namespace {

// Standard handles that differ from each other, whatever the test was started with, for as
// long as it lives.
class distinct_standard_handles {
 public:
  distinct_standard_handles() {
    for (const DWORD which : standard) {
      HANDLE read = nullptr, write = nullptr;
      ::CreatePipe(&read, &write, nullptr, 0);
      ::SetStdHandle(which, which == STD_INPUT_HANDLE ? read : write);
    }
  }
  ~distinct_standard_handles() {
    for (int i = 0; i < 3; ++i) ::SetStdHandle(standard[i], kept_[i]);
  }
  distinct_standard_handles(const distinct_standard_handles&) = delete;
  distinct_standard_handles& operator=(const distinct_standard_handles&) = delete;

  static constexpr DWORD standard[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};

 private:
  HANDLE kept_[3] = {::GetStdHandle(STD_INPUT_HANDLE), ::GetStdHandle(STD_OUTPUT_HANDLE),
                     ::GetStdHandle(STD_ERROR_HANDLE)};
};

// A fake console: the one standard handle named here, and no other.
DWORD console_handle = 0;
bool is_the_console(HANDLE handle) { return handle == ::GetStdHandle(console_handle); }

TEST(WindowsConsole, EachQuestionAsksItsOwnHandle) {
  const distinct_standard_handles handles;
  for (const DWORD console : distinct_standard_handles::standard) {
    console_handle = console;
    SCOPED_TRACE(console == STD_INPUT_HANDLE    ? "input a console"
                 : console == STD_OUTPUT_HANDLE ? "output a console"
                                                : "errors a console");
    EXPECT_EQ(input_is_console(is_the_console), console == STD_INPUT_HANDLE);
    EXPECT_FALSE(output_and_errors_are_consoles(is_the_console));  // never both
  }
  const auto output_and_errors = [](HANDLE handle) {
    return handle == ::GetStdHandle(STD_OUTPUT_HANDLE) ||
           handle == ::GetStdHandle(STD_ERROR_HANDLE);
  };
  EXPECT_TRUE(output_and_errors_are_consoles(output_and_errors));
  EXPECT_FALSE(input_is_console(output_and_errors));
}

// Started from Explorer, the program's console is its own and closes with it: it waits for Enter
// then, and only then.
TEST(WindowsConsole, HoldsOnlyAWindowOfItsOwn) {
  const distinct_standard_handles handles;
  const auto every_handle = [](HANDLE) { return true; };
  EXPECT_TRUE(owns_its_console_window(every_handle, 1));
  EXPECT_FALSE(owns_its_console_window(every_handle, 2));  // a shell's console
  EXPECT_FALSE(owns_its_console_window(every_handle, 0));  // no console at all
  const auto all_but_output = [](HANDLE handle) {
    return handle != ::GetStdHandle(STD_OUTPUT_HANDLE);
  };
  EXPECT_FALSE(owns_its_console_window(all_but_output, 1));  // output redirected
  const auto all_but_input = [](HANDLE handle) {
    return handle != ::GetStdHandle(STD_INPUT_HANDLE);
  };
  EXPECT_FALSE(owns_its_console_window(all_but_input, 1));  // input redirected
}

// A console whose reads give these results in turn, each with as many of text's units as it
// says; the units that read_console gave.
std::u16string read_through(const std::vector<console_read>& reads, std::u16string_view text,
                            std::size_t& calls) {
  std::array<char16_t, 16> units{};
  calls = 0;
  const std::size_t n = read_console(units, [&](std::span<char16_t> to) {
    const console_read got = reads.at(calls++);
    text.copy(to.data(), got.units);
    return got;
  });
  return {units.data(), n};
}

// Ctrl+C or Ctrl+Break cuts a console read short with no units and ERROR_OPERATION_ABORTED
// while the console's handler ends the program: no end of input, but a read again. No units
// with no error are the end.
TEST(WindowsConsole, AReadCutShortByCtrlCIsReadAgain) {
  std::size_t calls = 0;
  EXPECT_EQ(read_through({{true, 0, ERROR_OPERATION_ABORTED}, {true, 5, ERROR_SUCCESS}}, u"180\r\n",
                         calls),
            u"180\r\n");
  EXPECT_EQ(calls, 2U);
  EXPECT_EQ(read_through({{true, 0, ERROR_SUCCESS}}, u"", calls), u"");
  EXPECT_EQ(calls, 1U);
  // An error left over from before is no reason to read again.
  EXPECT_EQ(read_through({{true, 0, ERROR_INVALID_HANDLE}}, u"", calls), u"");
}

TEST(WindowsConsole, AFailedReadGivesTheSystemsReason) {
  std::size_t calls = 0;
  try {
    read_through({{false, 0, ERROR_INVALID_HANDLE}}, u"", calls);
    FAIL() << "no failure";
  } catch (const failure& failed) {
    EXPECT_EQ(failed.kind(), failure_kind::read_error);
    std::array<char, 200> words{};
    ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                     ERROR_INVALID_HANDLE, 0, words.data(), static_cast<DWORD>(words.size()),
                     nullptr);
    EXPECT_FALSE(failed.detail().empty());
    EXPECT_TRUE(std::string_view{words.data()}.starts_with(failed.detail())) << failed.detail();
  }
}

// Every error the system has words for is reported in them, whole, and one it has none for by
// its number: never lost to a buffer too small. (Wine's words are at most 53 characters; the
// cut of longer ones is the failure's, tested with the reports.) The reference asks for the
// words in UTF-16, into a buffer larger than any message.
TEST(WindowsConsole, TheSystemsReasonIsNeverLost) {
  for (DWORD error = 0; error < 16000; ++error) {
    SCOPED_TRACE(error);
    std::array<wchar_t, 65536> words{};
    DWORD size =
        ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                         0, words.data(), static_cast<DWORD>(words.size()), nullptr);
    while (size > 0 &&
           std::wstring_view{L"\r\n ."}.find(words[size - 1]) != std::wstring_view::npos) {
      --size;
    }
    // In the system's code page, as the program asks for them, and cut as a failure cuts.
    std::string expected(std::size_t{size} * 4, '\0');
    expected.resize(static_cast<std::size_t>(
        ::WideCharToMultiByte(CP_ACP, 0, words.data(), static_cast<int>(size), expected.data(),
                              static_cast<int>(expected.size()), nullptr, nullptr)));
    if (size == 0) expected = "system error " + std::to_string(error);
    if (expected.size() > failure::detail_size) {
      expected.resize(failure::detail_size - failure::cut_mark.size());
      expected += failure::cut_mark;
    }
    std::string reported;
    try {
      fail_with_system_reason(failure_kind::write_error, error);
    } catch (const failure& failure) {
      reported = failure.detail();
    }
    EXPECT_EQ(reported, expected);
  }
}

}  // namespace
}  // namespace bmi
