// Windows only: which standard handle decides that the program talks to a console, the
// system's words for a failure, and the window that closes with the program.
#include "platform/windows_console.h"

#include "platform/standard_streams.h"  // hold_window_open

#include <algorithm>
#include <array>
#include <charconv>  // std::to_chars
#include <string_view>

#include "text/fixed_text.h"

namespace bmi {

void fail_with_system_reason(failure_kind kind, DWORD error) {
  // The system allocates the words, whatever their length. Kept here, a byte more than a
  // failure keeps, so that the failure marks a cut.
  char* words = nullptr;
  DWORD size = ::FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<char*>(&words), 0, nullptr);
  while (size > 0 && (words[size - 1] == '\r' || words[size - 1] == '\n' ||
                      words[size - 1] == ' ' || words[size - 1] == '.')) {
    --size;
  }
  fixed_text<failure::detail_size + 1> reason;
  if (size > 0) reason.append({words, size});
  ::LocalFree(words);
  if (!std::string_view{reason}.empty()) throw failure{kind, reason};
  // No words for it: its number, as the system's documentation lists it.
  reason.append("system error ");
  reason.resize_to(std::to_chars(reason.end(), reason.limit(), error).ptr);
  throw failure{kind, reason};
}

bool is_a_console(HANDLE handle) {
  DWORD mode = 0;
  return ::GetConsoleMode(handle, &mode) != 0;
}

bool input_is_console(console_probe is_console) {
  return is_console(::GetStdHandle(STD_INPUT_HANDLE));
}

bool output_and_errors_are_consoles(console_probe is_console) {
  return is_console(::GetStdHandle(STD_OUTPUT_HANDLE)) &&
         is_console(::GetStdHandle(STD_ERROR_HANDLE));
}

bool owns_its_console_window(console_probe is_console, unsigned long processes) {
  return processes == 1 && input_is_console(is_console) &&
         is_console(::GetStdHandle(STD_OUTPUT_HANDLE));
}

void hold_window_open() {
  std::array<DWORD, 2> processes{};  // two tell a shared console from an own one
  const DWORD count =
      ::GetConsoleProcessList(processes.data(), static_cast<DWORD>(processes.size()));
  if (!owns_its_console_window(is_a_console, count)) return;
  constexpr std::string_view note = "Press Enter to close this window.";
  DWORD moved = 0;
  ::WriteConsoleA(::GetStdHandle(STD_OUTPUT_HANDLE), note.data(), static_cast<DWORD>(note.size()),
                  &moved, nullptr);
  std::array<char, 64> keys{};
  while (::ReadConsoleA(::GetStdHandle(STD_INPUT_HANDLE), keys.data(),
                        static_cast<DWORD>(keys.size()), &moved, nullptr) &&
         moved > 0 && std::find(keys.begin(), keys.begin() + moved, '\n') == keys.begin() + moved) {
  }
}

}  // namespace bmi
