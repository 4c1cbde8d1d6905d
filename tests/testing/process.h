// POSIX processes for the tests: starting bmi, waiting for it, reading what it wrote, and
// pseudo-terminals. Every system call is checked; a failed one throws std::system_error.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace bmi::harness {

// The exit status of a process as a shell gives it: 128 + the signal if one ended it.
int exit_status(int wait_status);
// Waits for a child to end and gives its exit status so.
int wait_for_exit(pid_t pid);

// Everything that fd gives until its end.
std::string read_to_end(int fd);

// The descriptors that a started program gets as its standard input, output and error; -1
// leaves one closed.
struct standard_descriptors {
  int input = -1;
  int output = -1;
  int errors = -1;
};

// Starts command, a program and its arguments, on the descriptors given; in_child runs in the
// new process just before (a session of its own, limits, tracing). The caller waits for it.
pid_t start_program(
    std::vector<std::string> command, standard_descriptors descriptors,
    const std::function<void()>& in_child = [] {});

// bmi, under its emulator if any.
std::vector<std::string> bmi_command();
inline pid_t start_bmi(
    standard_descriptors descriptors, const std::function<void()>& in_child = [] {}) {
  return start_program(bmi_command(), descriptors, in_child);
}

// A pseudo-terminal: the controller end, which a test reads and types into as a person would,
// and the terminal end, which the program gets as its standard streams. Both close on exec.
struct pseudo_terminal {
  int controller = -1;
  int terminal = -1;
};
pseudo_terminal open_pseudo_terminal();

// Both ends of a new pipe, closed on exec: [0] to read, [1] to write.
struct pipe_ends {
  int read = -1;
  int write = -1;
};
pipe_ends open_pipe();

}  // namespace bmi::harness
