// The standard handles on Windows: ReadFile and WriteFile on the Win32 handles, nothing more.
#include <windows.h>

#include <algorithm>
#include <array>

#include "app/failure_text.h"
#include "app/standard_streams.h"
#include "app/windows_console.h"
#include "bmi/bmi.h"

namespace bmi {

namespace {

// The most bytes that one ReadFile or WriteFile is asked to move: a DWORD counts them.
constexpr std::size_t largest_transfer = std::size_t{1} << 30;

// The system's words for an error code, without the line end it ends them with.
failure_detail system_reason(std::string_view what, DWORD error) {
  constexpr std::size_t longest_reason = 200;  // the system's words are a sentence or two
  std::array<char, longest_reason> words{};
  DWORD size = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, words.data(), static_cast<DWORD>(words.size()), nullptr);
  while (size > 0 && (words[size - 1] == '\r' || words[size - 1] == '\n' ||
                      words[size - 1] == ' ' || words[size - 1] == '.')) {
    --size;
  }
  if (size == 0) return system_failure_detail(what, "system error");
  return system_failure_detail(what, {words.data(), size});
}

// Writes all of bytes to handle, going on after short writes; a pipe left in non-blocking mode
// takes nothing while it is full, so that is waited out. 0, or the error that ended it.
DWORD write_all(HANDLE handle, std::string_view bytes) noexcept {
  while (!bytes.empty()) {
    const auto size = static_cast<DWORD>(std::min(bytes.size(), largest_transfer));
    DWORD n = 0;
    if (!::WriteFile(handle, bytes.data(), size, &n, nullptr)) return ::GetLastError();
    if (n == 0) ::Sleep(1);
    bytes.remove_prefix(n);
  }
  return 0;
}

}  // namespace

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

const std::string_view native_line_end = "\r\n";

standard_streams::standard_streams()
    : ctrl_z_ends_input_{input_is_console()}, terminal_{ctrl_z_ends_input_} {}

// Keys pressed and not yet read: typed ahead of the prompt.
bool standard_streams::input_waiting() {
  constexpr std::size_t events_at_a_time = 64;  // a few lines of keys: enough to see one
  std::array<INPUT_RECORD, events_at_a_time> events{};
  DWORD count = 0;
  if (!::PeekConsoleInputA(::GetStdHandle(STD_INPUT_HANDLE), events.data(),
                           static_cast<DWORD>(events.size()), &count)) {
    return false;
  }
  return std::any_of(events.begin(), events.begin() + count, [](const INPUT_RECORD& event) {
    return event.EventType == KEY_EVENT && event.Event.KeyEvent.bKeyDown;
  });
}

// At a console, ReadFile would give bytes in the console's code page, which can look like UTF-8
// and mean other characters: the console is read as UTF-16 and converted. Its code page is the
// user's shell's too, and stays as it is.
std::size_t standard_streams::read(std::span<char> into) {
  const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  if (terminal_) {
    return console_text_.read(into, [&](std::span<char16_t> units) -> std::size_t {
      DWORD n = 0;
      if (!::ReadConsoleW(input, units.data(), static_cast<DWORD>(units.size()), &n, nullptr)) {
        throw failure{failure_kind::end_of_input,
                      system_reason("cannot read standard input", ::GetLastError())};
      }
      return n;
    });
  }
  const auto size = static_cast<DWORD>(std::min(into.size(), largest_transfer));
  DWORD n = 0;
  if (::ReadFile(input, into.data(), size, &n, nullptr)) return n;
  const DWORD error = ::GetLastError();
  if (error == ERROR_BROKEN_PIPE) return 0;  // the writer has closed the pipe: the end
  throw failure{failure_kind::end_of_input, system_reason("cannot read standard input", error)};
}

void standard_streams::write(std::string_view bytes) {
  if (const DWORD error = write_all(::GetStdHandle(STD_OUTPUT_HANDLE), bytes)) {
    throw failure{failure_kind::write_error, system_reason("cannot write standard output", error)};
  }
}

bool output_and_errors_are_terminals() { return output_and_errors_are_consoles(); }

void write_standard_error(std::string_view text) noexcept {
  write_all(::GetStdHandle(STD_ERROR_HANDLE), text);
}

}  // namespace bmi
