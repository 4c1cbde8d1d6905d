// System calls on descriptors 0 and 1.
#include "app/fd_stream.h"

#include <unistd.h>

#include <cerrno>

namespace bmi {

std::size_t fd_stream::read(std::span<char> into) {
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, into.data(), into.size());
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return 0;  // a read error ends the input there
  }
}

bool fd_stream::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace bmi
