// POSIX processes, pipes and pseudo-terminals, every call checked.
#include "tests/testing/process.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "tests/testing/run_bmi.h"  // executable_path, emulator

namespace bmi::harness {

namespace {

void check(bool succeeded, const char* call) {
  if (!succeeded) throw std::system_error{errno, std::generic_category(), call};
}

}  // namespace

int exit_status(int wait_status) {
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

int wait_for_exit(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) check(errno == EINTR, "waitpid");
  return exit_status(status);
}

std::string read_to_end(int fd) {
  std::string bytes;
  char block[1 << 12];
  for (;;) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n == 0) return bytes;
    if (n > 0) {
      bytes.append(block, static_cast<std::size_t>(n));
    } else if (errno == EIO) {
      return bytes;  // a pseudo-terminal whose program has gone
    } else {
      check(errno == EINTR, "read");
    }
  }
}

std::vector<std::string> bmi_command() {
  std::vector<std::string> command = emulator();
  command.push_back(executable_path());  // a test set up wrong fails here, not in the child
  return command;
}

pid_t start_program(std::vector<std::string> command, standard_descriptors descriptors,
                    const std::function<void()>& in_child) {
  const pid_t pid = ::fork();
  check(pid >= 0, "fork");
  if (pid != 0) return pid;
  std::array<int, 3> sources{descriptors.input, descriptors.output, descriptors.errors};
  // Out of the way first, so that no source is one of 0 to 2 that an earlier dup2 replaced.
  for (int& source : sources) {
    if (source >= 0) source = ::fcntl(source, F_DUPFD_CLOEXEC, 3);
  }
  for (int target = STDIN_FILENO; const int source : sources) {  // 0, 1 and 2 in turn
    if (source < 0) {
      ::close(target);
    } else {
      ::dup2(source, target);
    }
    ++target;
  }
  in_child();
  std::vector<char*> args;
  args.reserve(command.size() + 1);
  for (auto& word : command) args.push_back(word.data());
  args.push_back(nullptr);
  ::execvp(args[0], args.data());
  std::_Exit(127);
}

pseudo_terminal open_pseudo_terminal() {
  pseudo_terminal ends;
  ends.controller = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  check(ends.controller >= 0, "posix_openpt");
  check(::grantpt(ends.controller) == 0, "grantpt");
  check(::unlockpt(ends.controller) == 0, "unlockpt");
  const char* name = ::ptsname(ends.controller);
  check(name != nullptr, "ptsname");
  ends.terminal = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  check(ends.terminal >= 0, "open of the pseudo-terminal");
  // Wide enough that wine's console host, which breaks lines at the window's width (80 columns
  // where none is set), breaks no line that a test compares.
  const winsize window{.ws_row = 24, .ws_col = 200, .ws_xpixel = 0, .ws_ypixel = 0};
  check(::ioctl(ends.terminal, TIOCSWINSZ, &window) == 0, "setting the window's size");
  return ends;
}

pipe_ends open_pipe() {
  int ends[2] = {-1, -1};
  check(::pipe2(ends, O_CLOEXEC) == 0, "pipe2");
  return {ends[0], ends[1]};
}

}  // namespace bmi::harness
