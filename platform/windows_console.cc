// Windows only: which standard handle decides that the program talks to a console, text written
// to a console, the system's words for a failure, and the window that closes with the program.
#include "platform/windows_console.h"

#include "platform/standard_streams.h"  // hold_window_open

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/system_reason.h"
#include "platform/utf16_from_utf8.h"

namespace bmi {

void fail_with_system_reason(failure_kind kind, DWORD error) {
  // The system allocates the words, whatever their length, in UTF-16: in the user's language,
  // whatever the code pages. Made the reason before they are freed.
  wchar_t* words = nullptr;
  const DWORD size = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  const auto reason = system_reason(std::wstring_view{words, words == nullptr ? 0 : size}, error);
  ::LocalFree(words);
  throw failure{kind, reason};
}

void write_to_console(HANDLE console, std::string_view bytes, console_writer write) noexcept {
  std::array<char16_t, 512> units{};  // a report or two
  while (!bytes.empty()) {
    const utf16_piece piece = utf16_from_utf8(bytes, units);
    const bool all_out = write_console(
        {units.data(), piece.units}, [&](std::span<const char16_t> rest) -> std::optional<DWORD> {
          DWORD written = 0;
          if (!write(console, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr)) {
            return std::nullopt;
          }
          return written;
        });
    if (!all_out) return;
    bytes.remove_prefix(piece.bytes);
  }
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
