// Windows only: each question about a console is asked of the standard handle it concerns.
#include "app/windows_console.h"

#include <gtest/gtest.h>

namespace bmi {
namespace {

// A fake console: the one standard handle named here, and no other.
DWORD console_handle = 0;
bool is_the_console(HANDLE handle) { return handle == ::GetStdHandle(console_handle); }

TEST(WindowsConsole, EachQuestionAsksItsOwnHandle) {
  // Three handles that differ, whatever the test was started with.
  HANDLE input = nullptr, output = nullptr, errors = nullptr, unused = nullptr;
  ASSERT_TRUE(::CreatePipe(&input, &unused, nullptr, 0));
  ASSERT_TRUE(::CreatePipe(&unused, &output, nullptr, 0));
  ASSERT_TRUE(::CreatePipe(&unused, &errors, nullptr, 0));
  const HANDLE kept[] = {::GetStdHandle(STD_INPUT_HANDLE), ::GetStdHandle(STD_OUTPUT_HANDLE),
                         ::GetStdHandle(STD_ERROR_HANDLE)};
  ::SetStdHandle(STD_INPUT_HANDLE, input);
  ::SetStdHandle(STD_OUTPUT_HANDLE, output);
  ::SetStdHandle(STD_ERROR_HANDLE, errors);
  const DWORD which[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  for (const DWORD console : which) {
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
  ::SetStdHandle(STD_INPUT_HANDLE, kept[0]);
  ::SetStdHandle(STD_OUTPUT_HANDLE, kept[1]);
  ::SetStdHandle(STD_ERROR_HANDLE, kept[2]);
}

}  // namespace
}  // namespace bmi
