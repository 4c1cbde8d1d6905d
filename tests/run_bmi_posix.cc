// Running bmi on POSIX: fork and exec with the three standard streams set up as asked.
#include "tests/run_bmi.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bmi::harness {

namespace {

// A file that is removed when the run is over.
class temporary_file {
 public:
  temporary_file() {
    const int fd = ::mkstemp(path_.data());
    if (fd < 0) throw std::runtime_error{"mkstemp failed"};
    ::close(fd);
  }
  ~temporary_file() { ::unlink(path_.c_str()); }
  temporary_file(const temporary_file&) = delete;
  temporary_file& operator=(const temporary_file&) = delete;
  const char* path() const { return path_.c_str(); }

 private:
  std::string path_ = (std::filesystem::temp_directory_path() / "bmi-test-XXXXXX").string();
};

// A process that writes the pieces into fd and ends; it stops early when the reader has gone.
pid_t start_feeder(const input_pieces& pieces, int fd) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  std::signal(SIGPIPE, SIG_IGN);
  for (const auto& [bytes, count] : pieces) {
    if (bytes.empty()) continue;
    // Many small pieces at once: a write each would take minutes.
    const std::size_t per_block = std::max<std::size_t>(1, (1 << 16) / bytes.size());
    std::string block;
    for (std::size_t i = 0; i < per_block; ++i) block += bytes;
    for (std::size_t left = count; left > 0;) {
      const std::size_t n = std::min(left, per_block);
      for (std::string_view out{block.data(), n * bytes.size()}; !out.empty();) {
        const ssize_t written = ::write(fd, out.data(), out.size());
        if (written <= 0) std::_Exit(0);
        out.remove_prefix(static_cast<std::size_t>(written));
      }
      left -= n;
    }
  }
  std::_Exit(0);
}

// The peak resident memory in KiB of a traced child, read as it exits; it then runs to its end.
long trace_to_exit(pid_t pid, int& status) {
  ::waitpid(pid, &status, 0);  // stopped at the exec
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT);
  long peak = -1;
  for (int signal = 0;; signal = WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status)) {
    ::ptrace(PTRACE_CONT, pid, nullptr, signal);
    ::waitpid(pid, &status, 0);
    if (!WIFSTOPPED(status)) return peak;
    if (status >> 8 == (SIGTRAP | PTRACE_EVENT_EXIT << 8)) {
      std::ifstream proc{"/proc/" + std::to_string(pid) + "/status"};
      for (std::string key; proc >> key;) {
        if (key == "VmHWM:") proc >> peak;
      }
    }
  }
}

}  // namespace

void exec_bmi() {
  std::vector<std::string> command = emulator();
  command.push_back(executable_path());
  std::vector<char*> args;
  args.reserve(command.size() + 1);
  for (auto& word : command) args.push_back(word.data());
  args.push_back(nullptr);
  ::execvp(args[0], args.data());
  std::_Exit(127);
}

bool can_measure_peak() { return emulator().empty() && std::getenv("BMI_SANITIZED") == nullptr; }

run_result run_bmi(std::optional<input_pieces> input, run_options options) {
  temporary_file out;
  int pipe_ends[2] = {-1, -1};
  int error_ends[2] = {-1, -1};  // a pipe, which no file size limit applies to
  if (input && ::pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error{"pipe failed"};
  if (::pipe2(error_ends, O_CLOEXEC) != 0) throw std::runtime_error{"pipe failed"};
  const bool measure = options.measure_peak && can_measure_peak();

  const pid_t pid = ::fork();
  if (pid == 0) {
    if (options.input_file) {
      ::dup2(::open(options.input_file->c_str(), O_RDONLY | O_CLOEXEC), STDIN_FILENO);
    } else if (input) {
      ::dup2(pipe_ends[0], STDIN_FILENO);
    } else {
      ::close(STDIN_FILENO);
    }
    switch (options.output) {
      case output_to::capture:
      case output_to::capture_with_errors:
        ::dup2(::open(out.path(), O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
        break;
      case output_to::null:
        ::dup2(::open("/dev/null", O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
        break;
      case output_to::full_disk:
        ::dup2(::open("/dev/full", O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
        break;
      case output_to::closed:
        ::close(STDOUT_FILENO);
        break;
    }
    if (options.output == output_to::capture_with_errors) {
      ::dup2(STDOUT_FILENO, STDERR_FILENO);
    } else {
      ::dup2(error_ends[1], STDERR_FILENO);
    }
    if (options.output_limit) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{*options.output_limit, *options.output_limit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (measure) ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    exec_bmi();
  }
  ::close(error_ends[1]);
  pid_t feeder = -1;
  if (input) {
    ::close(pipe_ends[0]);
    feeder = start_feeder(*input, pipe_ends[1]);
    ::close(pipe_ends[1]);
  }
  int status = 0;
  long peak = -1;
  if (measure) {
    peak = trace_to_exit(pid, status);
  } else {
    ::waitpid(pid, &status, 0);
  }
  if (feeder > 0) ::waitpid(feeder, nullptr, 0);
  std::string errors;  // a report or two: the pipe holds them until now
  char bytes[4096];
  for (ssize_t n; (n = ::read(error_ends[0], bytes, sizeof bytes)) > 0;) {
    errors.append(bytes, static_cast<std::size_t>(n));
  }
  ::close(error_ends[0]);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), read_file(out.path()),
          errors, peak};
}

}  // namespace bmi::harness
