// The standard handles on Windows: ReadFile, or ReadConsoleW at a console, and WriteFile, or
// WriteConsoleW for the error stream at a console, on the Win32 handles, nothing more.
#include <windows.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "failure/failure.h"
#include "platform/standard_streams.h"
#include "platform/utf8_from_utf16.h"
#include "platform/windows_console.h"

namespace bmi {

namespace {

// The most bytes that one ReadFile or WriteFile is asked to move: a DWORD counts them.
constexpr std::size_t largest_transfer = std::size_t{1} << 30;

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

class windows_streams final : public standard_io {
 public:
  // At a console, ReadFile would give bytes in the console's code page, which can look like
  // UTF-8 and mean other characters: the console is read as UTF-16 and converted. Its code page
  // is the user's shell's too, and stays as it is.
  std::size_t read(std::span<char> into) override {
    HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    if (console_) {
      return console_text_.read(into, [&](std::span<char16_t> units) {
        return read_console(units, [&](std::span<char16_t> to) {
          DWORD n = 0;
          ::SetLastError(ERROR_SUCCESS);
          const bool read =
              ::ReadConsoleW(input, to.data(), static_cast<DWORD>(to.size()), &n, nullptr) != 0;
          return console_read{read, n, ::GetLastError()};
        });
      });
    }
    const auto size = static_cast<DWORD>(std::min(into.size(), largest_transfer));
    DWORD n = 0;
    if (::ReadFile(input, into.data(), size, &n, nullptr)) return n;
    const DWORD error = ::GetLastError();
    if (error == ERROR_BROKEN_PIPE) return 0;  // the writer has closed the pipe: the end
    fail_with_system_reason(failure_kind::read_error, error);
  }
  void write(std::string_view bytes) override {
    if (const DWORD error = write_all(::GetStdHandle(STD_OUTPUT_HANDLE), bytes)) {
      fail_with_system_reason(failure_kind::write_error, error);
    }
  }
  // At a console, as UTF-16, which shows whatever the console's code page; elsewhere the UTF-8
  // bytes, as on every other system.
  void write_standard_error(std::string_view bytes) noexcept override {
    HANDLE errors = ::GetStdHandle(STD_ERROR_HANDLE);
    if (is_a_console(errors)) {
      write_to_console(errors, bytes);
    } else {
      write_all(errors, bytes);
    }
  }
  // A console is the terminal, and there a line of Ctrl-Z alone ends the input.
  bool ctrl_z_ends_input() const override { return console_; }
  bool input_is_terminal() const override { return console_; }
  bool output_and_errors_are_terminals() const override { return output_and_errors_are_consoles(); }
  // Keys pressed and not yet read: typed ahead of the prompt.
  bool input_waiting() override {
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

 private:
  bool console_ = input_is_console();
  utf8_from_utf16 console_text_;  // the console's text, read as UTF-16
};

}  // namespace

standard_io& standard_streams() {
  static windows_streams streams;
  return streams;
}

const std::string_view native_line_end = "\r\n";

}  // namespace bmi
