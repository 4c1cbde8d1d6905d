// Running bmi on POSIX: started on the three standard streams set up as asked.
#include "tests/testing/run_bmi.h"

#include "build_facts.h"
#include "tests/testing/process.h"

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
#include <vector>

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
    constexpr std::size_t block_size = 1 << 16;
    const std::size_t per_block = std::max<std::size_t>(1, block_size / bytes.size());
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

bool can_measure_peak() { return emulator().empty() && !built_with_sanitizers; }

run_result run_bmi(std::optional<input_pieces> input, const run_options& options) {
  temporary_file out;
  const pipe_ends to_input = input ? open_pipe() : pipe_ends{};
  const pipe_ends errors = open_pipe();  // a pipe, which no file size limit applies to
  const bool measure = options.measure_peak && can_measure_peak();

  const auto open_file = [](const char* path, int flags) {
    const int fd = ::open(path, flags | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error{std::string{"cannot open "} + path};
    return fd;
  };
  std::vector<int> opened;  // closed once the program has them
  standard_descriptors streams{.input = input ? to_input.read : -1, .errors = errors.write};
  if (options.input_file) {
    streams.input = opened.emplace_back(open_file(options.input_file->c_str(), O_RDONLY));
  }
  switch (options.output) {
    case output_to::capture:
    case output_to::capture_with_errors:
      streams.output = opened.emplace_back(open_file(out.path(), O_WRONLY));
      break;
    case output_to::null:
      streams.output = opened.emplace_back(open_file("/dev/null", O_WRONLY));
      break;
    case output_to::full_disk:
      streams.output = opened.emplace_back(open_file("/dev/full", O_WRONLY));
      break;
    case output_to::read_only:
      streams.output = opened.emplace_back(open_file(out.path(), O_RDONLY));
      break;
    case output_to::closed:
      break;
  }
  if (options.output == output_to::capture_with_errors) streams.errors = streams.output;
  const pid_t pid = start_bmi(streams, [&] {
    if (options.output_limit) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{*options.output_limit, *options.output_limit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (measure) ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
  });
  for (const int fd : opened) ::close(fd);
  ::close(errors.write);
  pid_t feeder = -1;
  if (input) {
    ::close(to_input.read);
    feeder = start_feeder(*input, to_input.write);
    ::close(to_input.write);
  }
  int status = 0;
  long peak = -1;
  if (measure) {
    int wait_status = 0;
    peak = trace_to_exit(pid, wait_status);
    status = exit_status(wait_status);
  } else {
    status = wait_for_exit(pid);
  }
  if (feeder > 0) wait_for_exit(feeder);
  const std::string reports = read_to_end(errors.read);  // the pipe holds them until now
  ::close(errors.read);
  return {status, read_file(out.path()), reports, peak};
}

}  // namespace bmi::harness
