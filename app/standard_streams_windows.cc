// The standard handles on Windows: ReadFile and WriteFile on the Win32 handles, nothing more.
#include <windows.h>

#include <algorithm>
#include <array>

#include "app/failure_text.h"
#include "app/standard_streams.h"
#include "bmi/bmi.h"

namespace bmi {

namespace {

// The system's words for an error code, without the line end it ends them with.
failure_detail system_reason(std::string_view what, DWORD error) {
  std::array<char, 200> words{};
  DWORD size = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, words.data(), static_cast<DWORD>(words.size()), nullptr);
  while (size > 0 && (words[size - 1] == '\r' || words[size - 1] == '\n' ||
                      words[size - 1] == ' ' || words[size - 1] == '.')) {
    --size;
  }
  if (size == 0) return system_failure_detail(what, "system error");
  return system_failure_detail(what, {words.data(), size});
}

bool is_a_console(HANDLE handle) {
  DWORD mode = 0;
  return ::GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

const std::string_view native_line_end = "\r\n";

standard_streams::standard_streams() : console_{is_a_console(::GetStdHandle(STD_INPUT_HANDLE))} {}

std::size_t standard_streams::read(std::span<char> into) {
  const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  const auto size = static_cast<DWORD>(std::min<std::size_t>(into.size(), 1 << 30));
  DWORD n = 0;
  if (::ReadFile(input, into.data(), size, &n, nullptr)) return n;
  const DWORD error = ::GetLastError();
  if (error == ERROR_BROKEN_PIPE) return 0;  // the writer has closed the pipe: the end
  throw failure{failure_kind::end_of_input, system_reason("cannot read standard input", error)};
}

void standard_streams::write(std::string_view bytes) {
  const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  while (!bytes.empty()) {
    const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
    DWORD n = 0;
    if (!::WriteFile(output, bytes.data(), size, &n, nullptr)) {
      throw failure{failure_kind::write_error,
                    system_reason("cannot write standard output", ::GetLastError())};
    }
    if (n == 0) {
      throw failure{failure_kind::write_error,
                    system_failure_detail("cannot write standard output", "nothing was written")};
    }
    bytes.remove_prefix(n);
  }
}

bool output_and_errors_are_terminals() {
  return is_a_console(::GetStdHandle(STD_OUTPUT_HANDLE)) &&
         is_a_console(::GetStdHandle(STD_ERROR_HANDLE));
}

void write_standard_error(std::string_view text) noexcept {
  const HANDLE errors = ::GetStdHandle(STD_ERROR_HANDLE);
  DWORD n = 0;
  while (!text.empty() &&
         ::WriteFile(errors, text.data(), static_cast<DWORD>(text.size()), &n, nullptr) && n > 0) {
    text.remove_prefix(n);
  }
}

}  // namespace bmi
