// Batch speed, memory and start-up of bmi, measured side by side with what merely moving the
// bytes costs. Usage: batch_bench BMI [PASSES] [ROUNDS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using seconds = std::chrono::duration<double>;

// Seconds that argv takes with standard input from a file and standard output to /dev/null.
double run(const std::vector<std::string>& argv, const std::string& input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", args[0]);
    std::exit(1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  const seconds elapsed = std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&actions);
  return elapsed.count();
}

// The peak resident memory of program in KiB, read from its VmHWM as it exits, while ptrace
// holds it there. (wait4's maximum also counts the process that started it.)
long peak_kib(const std::string& program, const std::string& input) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::dup2(::open(input.c_str(), O_RDONLY), STDIN_FILENO);
    ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
    ::execl(program.c_str(), program.c_str(), nullptr);
    std::_Exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);  // stopped at the exec
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT);
  long peak = -1;
  for (int signal = 0;; signal = WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status)) {
    ::ptrace(PTRACE_CONT, pid, nullptr, signal);
    ::waitpid(pid, &status, 0);
    if (!WIFSTOPPED(status)) break;
    if (status >> 8 == (SIGTRAP | PTRACE_EVENT_EXIT << 8)) {
      std::ifstream proc{"/proc/" + std::to_string(pid) + "/status"};
      for (std::string key; proc >> key;) {
        if (key == "VmHWM:") proc >> peak;
      }
    }
  }
  return peak;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Realistic heights and weights with one decimal, answer y, the last answer n.
void write_input(const fs::path& path, long passes) {
  std::ofstream file{path};
  unsigned long long state = 42;
  const auto next = [&](int range) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state >> 33) % static_cast<unsigned>(range));
  };
  char line[64];
  for (long i = 0; i < passes; ++i) {
    const int height = 1400 + next(701), weight = 350 + next(1151);
    std::snprintf(line, sizeof line, "%d.%d\n%d.%d\n%s\n", height / 10, height % 10, weight / 10,
                  weight % 10, i + 1 < passes ? "y" : "n");
    file << line;
  }
}

std::string shell_word(const fs::path& path) { return "'" + path.string() + "'"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: batch_bench BMI [PASSES] [ROUNDS]\n");
    return 2;
  }
  const std::string bmi = fs::absolute(argv[1]).string();
  const long passes = argc > 2 ? std::atol(argv[2]) : 1'000'000;
  const auto count = static_cast<double>(passes);
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 7;

  const fs::path dir = fs::temp_directory_path() / ("bmi-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path input = dir / "input", output = dir / "output", small = dir / "small";
  write_input(input, passes);
  write_input(small, 1000);
  const std::string make_output =
      shell_word(bmi) + " < " + shell_word(input) + " > " + shell_word(output);
  if (std::system(make_output.c_str()) != 0) return 1;

  // Batch: bmi into a pipe against the same bytes through the same kind of pipe.
  const std::vector<std::string> through_bmi = {"/bin/sh", "-c", shell_word(bmi) + " | cat"};
  const std::vector<std::string> floor = {"/bin/sh", "-c", "cat " + shell_word(output) + " | cat"};
  std::vector<double> bmi_times, floor_times;
  for (int i = 0; i < rounds; ++i) {
    bmi_times.push_back(run(through_bmi, input));
    floor_times.push_back(run(floor, "/dev/null"));
  }
  const double bmi_time = median(bmi_times), floor_time = median(floor_times);
  std::printf("batch, %ld passes, median of %d rounds (%s of output):\n", passes, rounds,
              (std::to_string(fs::file_size(output) >> 20) + " MiB").c_str());
  std::printf("  bmi < input | cat     %8.0f passes/s  %6.1f ns/pass\n", count / bmi_time,
              1e9 * bmi_time / count);
  std::printf("  cat output | cat      %8.0f passes/s  %6.1f ns/pass\n", count / floor_time,
              1e9 * floor_time / count);
  std::printf("  ratio to the floor    %.2f\n", bmi_time / floor_time);

  // Peak resident memory.
  const long small_peak = peak_kib(bmi, small.string());
  const long large_peak = peak_kib(bmi, input.string());
  std::printf("peak memory: %ld KiB at 1000 passes, %ld KiB at %ld passes\n", small_peak,
              large_peak, passes);

  // Start-up: one pass from a file against an empty C program started the same way.
  const fs::path empty_source = dir / "empty.c", empty = dir / "empty", one = dir / "one";
  std::ofstream{empty_source} << "int main(void) { return 0; }\n";
  std::ofstream{one} << "180\n75\nn\n";
  const std::string compile = "cc -O2 -o " + shell_word(empty) + " " + shell_word(empty_source);
  if (std::system(compile.c_str()) != 0) return 1;
  std::vector<double> bmi_starts, empty_starts;
  for (int i = 0; i < 300; ++i) {
    bmi_starts.push_back(run({bmi}, one.string()));
    empty_starts.push_back(run({empty.string()}, one.string()));
  }
  const double bmi_start = median(bmi_starts), empty_start = median(empty_starts);
  std::printf(
      "start-up, one pass, median of 300 runs: bmi %.0f us, empty C program %.0f us, "
      "ratio %.2f\n",
      1e6 * bmi_start, 1e6 * empty_start, bmi_start / empty_start);
  fs::remove_all(dir);
}
