// posix_spawn with the three standard streams set up as asked.
#include "tests/run_bmi.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bmi::harness {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) throw std::runtime_error{std::string{name} + " is not set"};
  return value;
}

// A file that is removed when the run is over.
class temporary_file {
 public:
  // mkstemp creates the file and overwrites the X's of path_ in place with its unique name. Only
  // the name is needed later, so the descriptor is closed at once.
  temporary_file() {
    const int fd = ::mkstemp(path_.data());
    if (fd < 0) throw std::runtime_error{"mkstemp failed"};
    ::close(fd);
  }
  ~temporary_file() { ::unlink(path_.c_str()); }
  // A copy would unlink the same path a second time.
  temporary_file(const temporary_file&) = delete;
  temporary_file& operator=(const temporary_file&) = delete;
  const char* path() const { return path_.c_str(); }

 private:
  std::string path_ = (std::filesystem::temp_directory_path() / "bmi-test-XXXXXX").string();
};

}  // namespace

std::string executable_path() { return environment("BMI_EXECUTABLE"); }

std::string read_file(const std::string& path) {
  std::ifstream file{path, std::ios::binary};
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

run_result run_bmi(std::optional<input_pieces> input, output_to output) {
  // These outlive the return expression, so both outputs are read before the files are removed,
  // and a throw removes them too.
  temporary_file in, out, err;
  if (input) {
    // The stream's scope ends before the spawn, which flushes every byte to the file the child
    // will open.
    std::ofstream file{in.path(), std::ios::binary};
    for (const auto& [bytes, count] : *input) {
      for (std::size_t i = 0; i < count; ++i) file << bytes;
    }
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.path(), O_RDONLY, 0);
  } else {
    // With no descriptor 0 the child's reads fail, unlike an empty input, which gives a plain end
    // of file.
    posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
  }
  switch (output) {
    case output_to::capture:
    case output_to::capture_with_errors:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.path(), O_WRONLY, 0);
      break;
    case output_to::full_disk:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
    case output_to::closed:
      posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
      break;
  }
  // File actions run in the order added, so standard output is already open here. Duplicating it
  // shares one file offset, which keeps the writes of both streams in sequence; a second open of
  // the path would start at offset 0 and overwrite. The err file then stays empty, and so does the
  // result's errors.
  if (output == output_to::capture_with_errors) {
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.path(), O_WRONLY, 0);
  }

  const std::string path = executable_path();
  char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawn returns its error number rather than setting errno.
  const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error{"cannot start " + path};
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  // A child ended by signal 9 gives 137.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), read_file(out.path()),
          read_file(err.path()), usage.ru_maxrss};
}

}  // namespace bmi::harness
