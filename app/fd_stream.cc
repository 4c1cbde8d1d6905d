// System calls on descriptors 0 and 1.
#include "app/fd_stream.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace bmi {

namespace {

// Waits until fd is ready, for a descriptor that was left non-blocking.
void wait_for(int fd, short events) {
  pollfd ready{fd, events, 0};
  ::poll(&ready, 1, -1);
}

}  // namespace

fd_stream::fd_stream() {
  // Scripted runs spend most of their time handing full pipe buffers to the reader; a larger
  // pipe takes a fraction of the hand-offs. Not a pipe, or not allowed: nothing changes.
  constexpr int pipe_size = 1 << 20;
  if (::fcntl(STDOUT_FILENO, F_GETPIPE_SZ) < pipe_size) {
    ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, pipe_size);
  }
}

std::size_t fd_stream::read(std::span<char> into) {
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, into.data(), into.size());
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno == EAGAIN) {
      wait_for(STDIN_FILENO, POLLIN);
    } else if (errno != EINTR) {
      return 0;  // a read error ends the input there
    }
  }
}

bool fd_stream::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      wait_for(STDOUT_FILENO, POLLOUT);
    } else if (n == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace bmi
