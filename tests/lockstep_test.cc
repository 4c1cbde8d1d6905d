// A client that types each answer only after it has seen the prompt, through a pipe and through
// a terminal: a program that keeps a prompt in its buffer while it waits makes it time out.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

#include "tests/run_bmi.h"

namespace bmi::harness {
namespace {

using namespace std::chrono_literals;

// bmi started with its standard input and output on a pipe pair or on a pseudo-terminal.
class conversation {
 public:
  explicit conversation(bool terminal) {
    const std::string path = executable_path();
    int child_in = -1, child_out = -1;
    if (terminal) {
      to_ = from_ = ::posix_openpt(O_RDWR | O_NOCTTY);
      ::fcntl(to_, F_SETFD, FD_CLOEXEC);
      ::grantpt(to_);
      ::unlockpt(to_);
      child_in = child_out = ::open(::ptsname(to_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    } else {
      int in[2], out[2];
      if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) ADD_FAILURE() << "pipe";
      child_in = in[0], to_ = in[1], from_ = out[0], child_out = out[1];
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(child_in, STDIN_FILENO);
      ::dup2(child_out, STDOUT_FILENO);
      ::execl(path.c_str(), path.c_str(), nullptr);
      std::_Exit(127);
    }
    ::close(child_in);
    if (child_out != child_in) ::close(child_out);
  }
  ~conversation() {
    ::close(to_);
    if (from_ != to_) ::close(from_);
    if (pid_ > 0) {  // the conversation broke off: do not wait on a program that may hang
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  conversation(const conversation&) = delete;
  conversation& operator=(const conversation&) = delete;

  // Reads until the output so far ends with text; false if that has not come within 5 s.
  bool wait_for(std::string_view text) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!transcript.ends_with(text)) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd ready{from_, POLLIN, 0};
      if (left <= 0ms || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      char bytes[4096];
      const ssize_t n = ::read(from_, bytes, sizeof bytes);
      if (n <= 0) return false;
      transcript.append(bytes, static_cast<std::size_t>(n));
    }
    return true;
  }

  void type(std::string_view line) const {
    const std::string bytes = std::string{line} + "\n";
    ASSERT_EQ(::write(to_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  int exit_status() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string transcript;

 private:
  pid_t pid_ = -1;
  int to_ = -1;
  int from_ = -1;
};

constexpr std::pair<std::string_view, std::string_view> steps[] = {
    {"Enter height in cm: ", "180"}, {"Enter weight in kg: ", "75"}, {"(y/n)", "y"},
    {"Enter height in cm: ", "200"}, {"Enter weight in kg: ", "36"}, {"(y/n)", "n"},
};

TEST(Lockstep, ThroughAPipe) {
  conversation bmi{false};
  for (const auto& [prompt, answer] : steps) {
    ASSERT_TRUE(bmi.wait_for(prompt)) << "no prompt " << prompt << " after:\n" << bmi.transcript;
    bmi.type(answer);
  }
  ASSERT_TRUE(bmi.wait_for("program exited\n"));
  EXPECT_EQ(bmi.exit_status(), 0);
  EXPECT_EQ(bmi.transcript,
            "Enter height in cm: Enter weight in kg: ------------------------------\n"
            "Your BMI is 23.15 which is considered as Normal\n"
            "-> do you want to perform another password? (y/n)"
            "Enter height in cm: Enter weight in kg: ------------------------------\n"
            "Your BMI is 9.00 which is considered as under weight\n"
            "-> do you want to perform another password? (y/n)program exited\n");
}

TEST(Lockstep, ThroughATerminal) {
  conversation bmi{true};
  for (const auto& [prompt, answer] : steps) {
    ASSERT_TRUE(bmi.wait_for(prompt)) << "no prompt " << prompt << " after:\n" << bmi.transcript;
    bmi.type(answer);
  }
  ASSERT_TRUE(bmi.wait_for("program exited\r\n"));  // the terminal turns \n into \r\n
  EXPECT_EQ(bmi.exit_status(), 0);
}

}  // namespace
}  // namespace bmi::harness
