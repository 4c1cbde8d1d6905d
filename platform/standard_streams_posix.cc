// The standard descriptors on a POSIX system: read, write and select, nothing more.
#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>  // std::strerror: the C locale's words, as the program never sets one

#include "failure/failure.h"
#include "platform/standard_streams.h"
#include "platform/terminal_line_limit.h"

namespace bmi {

namespace {

enum class readiness { to_read, to_write };

// Whether fd is ready, waiting for it as long as it takes, or not at all. select(), not poll():
// macOS's poll() serves no device, and so no terminal.
bool ready(int fd, readiness what, bool wait) {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(fd, &set);
  timeval none{};
  return ::select(fd + 1, what == readiness::to_read ? &set : nullptr,
                  what == readiness::to_write ? &set : nullptr, nullptr,
                  wait ? nullptr : &none) == 1;
}

// Waits until fd is ready, for a descriptor that was left non-blocking.
void wait_for(int fd, readiness what) { ready(fd, what, true); }

// Writes all of bytes to fd, waiting while a non-blocking one is full and going on after short
// writes and interruptions: nothing, or the reason it failed.
const char* write_all(int fd, std::string_view bytes) noexcept {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n == 0) {
      return "nothing was written";
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      wait_for(fd, readiness::to_write);
    } else if (errno != EINTR) {
      return std::strerror(errno);
    }
  }
  return nullptr;
}

class posix_streams final : public standard_io {
 public:
  std::size_t read(std::span<char> into) override {
    for (;;) {
      const ssize_t n = ::read(STDIN_FILENO, into.data(), into.size());
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        wait_for(STDIN_FILENO, readiness::to_read);
      } else if (errno != EINTR) {
        throw failure{failure_kind::read_error, std::strerror(errno)};
      }
    }
  }
  void write(std::string_view bytes) override {
    if (const char* reason = write_all(STDOUT_FILENO, bytes)) {
      throw failure{failure_kind::write_error, reason};
    }
  }
  void write_standard_error(std::string_view bytes) noexcept override {
    write_all(STDERR_FILENO, bytes);
  }
  bool input_is_terminal() const override { return terminal_; }
  bool output_and_errors_are_terminals() const override {
    return ::isatty(STDOUT_FILENO) == 1 && ::isatty(STDERR_FILENO) == 1;
  }
  bool input_waiting() override { return ready(STDIN_FILENO, readiness::to_read, false); }
  std::optional<std::size_t> terminal_line_limit() const override {
    return terminal_ ? bmi::terminal_line_limit(STDIN_FILENO) : std::nullopt;
  }

 private:
  bool terminal_ = ::isatty(STDIN_FILENO) == 1;
};

}  // namespace

standard_io& standard_streams() {
  static posix_streams streams;
  return streams;
}

const std::string_view native_line_end = "\n";

void hold_window_open() {}  // a terminal's window belongs to its shell

}  // namespace bmi
