// Batch speed, instructions, memory and start-up of bmi, measured side by side with what merely
// moving the bytes costs. Usage:
//   batch_bench BMI BUDGET [PASSES] [ROUNDS]   every figure
//   batch_bench --instructions BMI BUDGET      the instructions a pass alone; fails above BUDGET
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/testing/run_bmi.h"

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

// The instructions that a run of bmi on input executes, counted by callgrind; -1 without valgrind
// or where the run does not end as it should, with status 0: a count of a run that failed early
// would pass any budget.
long long instructions(const std::string& bmi, const fs::path& input) {
  const std::string command = "valgrind --tool=callgrind --callgrind-out-file=/dev/null " +
                              shell_word(bmi) + " < " + shell_word(input) + " 2>&1 >/dev/null";
  FILE* report = ::popen(command.c_str(), "r");
  if (report == nullptr) return -1;
  long long count = -1;
  char line[512];
  while (std::fgets(line, sizeof line, report) != nullptr) {
    if (const char* collected = std::strstr(line, "Collected : ")) {
      count = std::atoll(collected + std::strlen("Collected : "));
    }
  }
  if (::pclose(report) != 0) return -1;
  return count;
}

// The instructions a pass, without what starting and ending cost: a run of 100,001 passes less a
// run of one, over 100,000; -1 where either cannot be counted.
long long instructions_a_pass(const std::string& bmi, const fs::path& dir) {
  const fs::path calls = dir / "calls", one_call = dir / "one_call";
  write_input(calls, 100'001);
  write_input(one_call, 1);
  const long long many = instructions(bmi, calls), single = instructions(bmi, one_call);
  if (many < 0 || single < 0) return -1;
  return (many - single) / 100'000;
}

// Prints the instructions a pass and the budget; false above it, or when they cannot be counted.
bool within_budget(long long count, long long budget) {
  if (count < 0) {
    std::printf(
        "instructions a pass: not counted (valgrind not found, or bmi did not end with "
        "status 0)\n");
    return false;
  }
  std::printf(
      "instructions a pass (callgrind, 100,001 passes less 1, / 100,000): %lld, budget %lld\n",
      count, budget);
  return count <= budget;
}

// The peak resident memory in KiB of bmi on passes passes through a pipe.
long peak_kib(long passes) {
  const bmi::harness::run_options options = {.output = bmi::harness::output_to::null,
                                             .measure_peak = true};
  return bmi::harness::run_bmi(
             bmi::harness::input_pieces{{"180\n75\ny\n", static_cast<std::size_t>(passes)},
                                        {"180\n75\nn\n"}},
             options)
      .peak_kib;
}

}  // namespace

int main(int argc, char** argv) {
  const bool instructions_only = argc > 1 && std::string_view{argv[1]} == "--instructions";
  if (argc < 3 + (instructions_only ? 1 : 0)) {
    std::fprintf(stderr,
                 "usage: batch_bench BMI BUDGET [PASSES] [ROUNDS]\n"
                 "       batch_bench --instructions BMI BUDGET\n");
    return 2;
  }
  if (instructions_only) argv += 1;
  const std::string bmi = fs::absolute(argv[1]).string();
  const long long budget = std::atoll(argv[2]);
  const fs::path dir = fs::temp_directory_path() / ("bmi-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  if (instructions_only) {
    const bool within = within_budget(instructions_a_pass(bmi, dir), budget);
    fs::remove_all(dir);
    return within ? 0 : 1;
  }
  const long passes = argc > 3 ? std::atol(argv[3]) : 1'000'000;
  const auto count = static_cast<double>(passes);
  const int rounds = argc > 4 ? std::atoi(argv[4]) : 11;

  const fs::path input = dir / "input", output = dir / "output";
  write_input(input, passes);
  const std::string make_output =
      shell_word(bmi) + " < " + shell_word(input) + " > " + shell_word(output);
  if (std::system(make_output.c_str()) != 0) return 1;

  // Batch: bmi into a pipe against the same bytes through the same kind of pipe, each process
  // of each pipeline on a core of its own, so that neither waits for the other's core.
  const std::string on_core_0 = "taskset -c 0 ", on_core_1 = " | taskset -c 1 cat";
  const std::vector<std::string> through_bmi = {"/bin/sh", "-c",
                                                on_core_0 + shell_word(bmi) + on_core_1};
  const std::vector<std::string> floor = {"/bin/sh", "-c",
                                          on_core_0 + "cat " + shell_word(output) + on_core_1};
  std::vector<double> bmi_times, floor_times, ratios;
  for (int i = 0; i < rounds; ++i) {
    bmi_times.push_back(run(through_bmi, input));
    floor_times.push_back(run(floor, "/dev/null"));
    ratios.push_back(bmi_times.back() / floor_times.back());
  }
  const double bmi_time = median(bmi_times), floor_time = median(floor_times);
  std::printf(
      "batch, %ld passes, %d alternating pairs, each process pinned to a core (%s of output):\n",
      passes, rounds, (std::to_string(fs::file_size(output) >> 20) + " MiB").c_str());
  std::printf("  bmi < input | cat     %8.0f passes/s  %6.1f ns/pass (median)\n", count / bmi_time,
              1e9 * bmi_time / count);
  std::printf("  cat output | cat      %8.0f passes/s  %6.1f ns/pass (median)\n",
              count / floor_time, 1e9 * floor_time / count);
  std::printf("  ratio to the floor    %.2f, median of the pairs (single pairs %.2f to %.2f)\n",
              median(ratios), *std::min_element(ratios.begin(), ratios.end()),
              *std::max_element(ratios.begin(), ratios.end()));

  within_budget(instructions_a_pass(bmi, dir), budget);

  // Peak resident memory, through a pipe.
  ::setenv("BMI_EXECUTABLE", bmi.c_str(), 1);
  std::printf("peak memory: %ld KiB at 1,000 passes, %ld KiB at 10,000,000 passes\n",
              peak_kib(1000), peak_kib(10'000'000));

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
