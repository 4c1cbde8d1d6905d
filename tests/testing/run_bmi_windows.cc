// Running bmi on Windows: CreateProcess with standard input on a pipe that a thread fills, and
// standard output and error to temporary files.
#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <string>  // std::to_string
#include <thread>

#include "tests/testing/run_bmi.h"

namespace bmi::harness {

namespace {

// A handle that is closed when it goes out of scope.
class handle {
 public:
  explicit handle(HANDLE raw = INVALID_HANDLE_VALUE) : raw_{raw} {}
  ~handle() { close(); }
  handle(const handle&) = delete;
  handle& operator=(const handle&) = delete;
  HANDLE get() const { return raw_; }
  HANDLE* out() { return &raw_; }
  void close() {
    if (raw_ != INVALID_HANDLE_VALUE && raw_ != nullptr) ::CloseHandle(raw_);
    raw_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE raw_;
};

// A file that children inherit, removed when the run is over.
class temporary_file {
 public:
  explicit temporary_file(const char* name) {
    path_ = (std::filesystem::temp_directory_path() /
             ("bmi-test-" + std::to_string(::GetCurrentProcessId()) + "-" + name))
                .string();
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    *file_.out() = ::CreateFileA(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (file_.get() == INVALID_HANDLE_VALUE) throw std::runtime_error{"cannot create " + path_};
  }
  ~temporary_file() {
    file_.close();
    ::DeleteFileA(path_.c_str());
  }
  temporary_file(const temporary_file&) = delete;
  temporary_file& operator=(const temporary_file&) = delete;
  HANDLE get() const { return file_.get(); }
  const char* path() const { return path_.c_str(); }
  std::string contents() {
    file_.close();
    return read_file(path_);
  }

 private:
  std::string path_;
  handle file_;
};

// Linux's /dev/full as wine shows it, through the drive it maps to the root.
constexpr const char* full_device = "Z:\\dev\\full";

// A new inheritable handle to the file at path, or INVALID_HANDLE_VALUE.
HANDLE open_inheritable(const char* path, DWORD access) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return ::CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

bool can_measure_peak() { return false; }

run_result run_bmi(std::optional<input_pieces> input, const run_options& options) {
  if (options.input_file || options.output_limit || options.measure_peak) {
    throw std::runtime_error{"this run needs a POSIX system"};
  }
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  handle read_end, write_end;
  if (!::CreatePipe(read_end.out(), write_end.out(), &inherit, 0)) {
    throw std::runtime_error{"cannot create a pipe"};
  }
  ::SetHandleInformation(write_end.get(), HANDLE_FLAG_INHERIT, 0);
  temporary_file out{"out"}, err{"err"};
  // Standard output elsewhere than the captured file, as asked; none when closed.
  handle elsewhere;
  switch (options.output) {
    case output_to::null:
      *elsewhere.out() = open_inheritable("NUL", GENERIC_WRITE);
      break;
    case output_to::full_disk:
      *elsewhere.out() = open_inheritable(full_device, GENERIC_WRITE);
      break;
    case output_to::read_only:
      *elsewhere.out() = open_inheritable(out.path(), GENERIC_READ);
      break;
    default:
      break;
  }
  const bool captured =
      options.output == output_to::capture || options.output == output_to::capture_with_errors;
  if (!captured && options.output != output_to::closed && elsewhere.get() == INVALID_HANDLE_VALUE) {
    throw std::runtime_error{
        "cannot open the file for standard output (for a full device: "
        "wine's view of Linux's /dev/full)"};
  }

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input ? read_end.get() : nullptr;  // nothing: standard input closed
  startup.hStdOutput = captured                              ? out.get()
                       : options.output == output_to::closed ? nullptr
                                                             : elsewhere.get();
  startup.hStdError = options.output == output_to::capture_with_errors ? out.get() : err.get();
  const std::string path = executable_path();
  std::string command_line = "\"" + path + "\"";
  PROCESS_INFORMATION process{};
  // Wine now and then fails to start a process with ERROR_INTERNAL_ERROR while others start and
  // end around it (once in a CI run of the sixty sessions, alongside the unit tests); a later
  // try starts it.
  constexpr int most_tries = 5;
  DWORD error = ERROR_SUCCESS;
  for (int tries = 1; tries <= most_tries; ++tries) {
    if (::CreateProcessA(path.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                         nullptr, &startup, &process)) {
      error = ERROR_SUCCESS;
      break;
    }
    error = ::GetLastError();
    if (error != ERROR_INTERNAL_ERROR) break;
    ::Sleep(100);
  }
  if (error != ERROR_SUCCESS) {
    throw std::runtime_error{"cannot start " + path + ": error " + std::to_string(error)};
  }
  handle process_handle{process.hProcess}, thread_handle{process.hThread};
  read_end.close();

  // The writer closes its end when done: the program then reads ERROR_BROKEN_PIPE, its end of
  // input. A program that is gone makes the writes fail, which ends the feeding.
  std::thread feeder{[&] {
    for (const auto& [bytes, count] : input.value_or(input_pieces{})) {
      for (std::size_t i = 0; i < count; ++i) {
        DWORD written = 0;
        if (!bytes.empty() && !::WriteFile(write_end.get(), bytes.data(),
                                           static_cast<DWORD>(bytes.size()), &written, nullptr)) {
          write_end.close();
          return;
        }
      }
    }
    write_end.close();
  }};
  ::WaitForSingleObject(process_handle.get(), INFINITE);
  feeder.join();
  DWORD status = 0;
  ::GetExitCodeProcess(process_handle.get(), &status);
  return {static_cast<int>(status), out.contents(), err.contents(), -1};
}

}  // namespace bmi::harness
