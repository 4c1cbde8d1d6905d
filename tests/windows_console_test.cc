// Windows only: each question about a console is asked of the standard handle it concerns, and
// the system's words come in the user's language.
#include "platform/windows_console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/report_failure.h"
#include "platform/standard_streams.h"
#include "platform/system_reason.h"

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

// A console that takes fewer units than it is given has the rest written after them, in order;
// a write that fails, or takes nothing, ends the writing there.
TEST(WindowsConsole, AWriteGoesOnUntilTheConsoleHasTakenEveryUnit) {
  const std::u16string text =
      u"bmi: not_a_number: height \"\u0661\u0667\u0665x\" is not a number\r\n";
  const struct {
    const char* name;
    std::vector<std::optional<DWORD>> most_taken;  // at each call, or a failure
    std::u16string shown;
    bool all_out;
  } cases[] = {
      {"all at once", {100}, text, true},
      {"three units a time", std::vector<std::optional<DWORD>>(text.size() / 3 + 1, 3), text, true},
      {"a unit, then the rest", {1, 100}, text, true},
      {"a failure after five units", {5, std::nullopt}, text.substr(0, 5), false},
      {"nothing taken after five units", {5, 0}, text.substr(0, 5), false},
  };
  for (const auto& [name, most_taken, shown, all_out] : cases) {
    SCOPED_TRACE(name);
    std::u16string screen;
    std::size_t calls = 0;
    const auto& takes = most_taken;  // a lambda cannot capture a binding in clang 14
    const bool out = write_console(text, [&](std::span<const char16_t> rest) {
      const std::optional<DWORD> most = takes.at(calls++);
      if (most) screen.append(rest.data(), std::min<std::size_t>(*most, rest.size()));
      return most ? std::optional<DWORD>{std::min<DWORD>(*most, static_cast<DWORD>(rest.size()))}
                  : std::nullopt;
    });
    EXPECT_EQ(out, all_out);
    EXPECT_TRUE(screen == shown);
  }
}

// A fake WriteConsoleW: it takes at most the units that takes gives for each call, or fails
// where it gives none, and shows what it took.
struct fake_console {
  std::vector<std::optional<DWORD>> takes;
  std::size_t calls = 0;
  std::u16string screen;
};
fake_console* the_fake = nullptr;
BOOL WINAPI write_to_the_fake(HANDLE, const VOID* units, DWORD count, LPDWORD written, LPVOID) {
  const std::optional<DWORD> most = the_fake->takes.at(the_fake->calls++);
  if (!most) return FALSE;
  *written = std::min(*most, count);
  the_fake->screen.append(static_cast<const char16_t*>(units), *written);
  return TRUE;
}

// UTF-8 goes to a console as UTF-16, a long text in several pieces, each on from the units
// that the console took; a write that fails, or takes nothing, ends it there.
TEST(WindowsConsole, TextForTheConsoleGoesOnFromTheUnitsItTook) {
  const std::string_view report =
      "bmi: not_a_number: height \"\u0661\u0667\u0665x\" is not a number\r\n";
  const std::u16string shown =
      u"bmi: not_a_number: height \"\u0661\u0667\u0665x\" is not a number\r\n";
  std::string long_text;
  std::u16string long_shown;
  for (int i = 0; i < 300; ++i) {
    long_text += "\u00e9\U0001E950";  // two bytes and four: one unit and a surrogate pair
    long_shown += u"\u00e9\U0001E950";
  }
  const auto takes = [](std::size_t calls, DWORD most) {
    return std::vector<std::optional<DWORD>>(calls, most);
  };
  const struct {
    const char* name;
    std::string_view text;
    std::vector<std::optional<DWORD>> takes;
    std::u16string screen;
  } cases[] = {
      {"all at once", report, {1000}, shown},
      {"three units a time", report, takes(shown.size() / 3 + 1, 3), shown},
      {"a unit, then the rest", report, {1, 1000}, shown},
      {"a long text, 100 units a time", long_text, takes(long_shown.size() / 100 + 10, 100),
       long_shown},
      {"a long text, all it is given a time", long_text, takes(4, 1000), long_shown},
      {"a failure after five units", report, {5, std::nullopt}, shown.substr(0, 5)},
      {"nothing taken after five units", report, {5, 0}, shown.substr(0, 5)},
  };
  for (const auto& [name, text, most_taken, screen] : cases) {
    SCOPED_TRACE(name);
    fake_console fake{.takes = most_taken, .calls = 0, .screen = {}};
    the_fake = &fake;
    write_to_console(nullptr, text, write_to_the_fake);
    the_fake = nullptr;
    EXPECT_TRUE(fake.screen == screen) << fake.screen.size() << " units of " << screen.size();
  }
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
// words in UTF-16, into a buffer larger than any message, and turns them into UTF-8 by the
// system's own conversion.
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
    std::string expected(std::size_t{size} * 4, '\0');
    expected.resize(static_cast<std::size_t>(
        ::WideCharToMultiByte(CP_UTF8, 0, words.data(), static_cast<int>(size), expected.data(),
                              static_cast<int>(expected.size()), nullptr, nullptr)));
    if (size == 0) expected = "system error " + std::to_string(error);
    ASSERT_LE(expected.size(), failure::detail_size);  // a cut would need the cut's own rule
    std::string reported;
    try {
      fail_with_system_reason(failure_kind::write_error, error);
    } catch (const failure& failure) {
      reported = failure.detail();
    }
    EXPECT_EQ(reported, expected);
  }
}

// The system's words in other languages, through the seam that takes them, reported to an error
// stream that is a file: the UTF-8 bytes, as on every other system, whatever the code pages.
TEST(WindowsConsole, AReportToAFileIsUtf8) {
  const std::pair<std::u16string_view, std::string_view> cases[] = {
      {u"Acc\u00e8s refus\u00e9.\r\n", "Acc\u00e8s refus\u00e9"},
      {u"Auf dem Datentr\u00e4ger ist nicht gen\u00fcgend Speicherplatz vorhanden.\r\n",
       "Auf dem Datentr\u00e4ger ist nicht gen\u00fcgend Speicherplatz vorhanden"},
      {u"\u041e\u0442\u043a\u0430\u0437\u0430\u043d\u043e \u0432 \u0434\u043e\u0441\u0442"
       u"\u0443\u043f\u0435.\r\n",
       "\u041e\u0442\u043a\u0430\u0437\u0430\u043d\u043e \u0432 \u0434\u043e\u0441\u0442"
       "\u0443\u043f\u0435"},
      {u"\u30a2\u30af\u30bb\u30b9\u304c\u62d2\u5426\u3055\u308c\u307e\u3057\u305f\u3002\r\n",
       "\u30a2\u30af\u30bb\u30b9\u304c\u62d2\u5426\u3055\u308c\u307e\u3057\u305f\u3002"},
  };
  HANDLE kept = ::GetStdHandle(STD_ERROR_HANDLE);
  for (const auto& [words, reason] : cases) {
    SCOPED_TRACE(reason);
    const char* path = "report_to_a_file.txt";
    HANDLE file = ::CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ::SetStdHandle(STD_ERROR_HANDLE, file);
    standard_io& streams = standard_streams();
    console console{streams, native_line_end};
    report_failure(failure{failure_kind::write_error, system_reason(words, ERROR_ACCESS_DENIED)},
                   console, streams);
    ::SetStdHandle(STD_ERROR_HANDLE, kept);
    std::array<char, 1024> bytes{};
    DWORD size = 0;
    ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &size, nullptr);
    ::CloseHandle(file);
    ::DeleteFileA(path);
    EXPECT_EQ(std::string_view(bytes.data(), size),
              "bmi: write_error: cannot write standard output: " + std::string{reason} + "\r\n");
  }
}

}  // namespace
}  // namespace bmi
