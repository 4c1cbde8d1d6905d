// The whole dialogue run in process over a stream in memory, and what it leaves.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/report_failure.h"  // info
#include "app/run.h"
#include "console/console.h"

namespace bmi::harness {

// What a run leaves: its output, and the failure that ended it, if one did, with its report,
// and the exit status.
struct outcome {
  std::string output;
  std::optional<failure_kind> failed;
  std::string detail;
  std::string errors;  // what the report wrote to the error stream
  int status = 0;
  bool operator==(const outcome&) const = default;
};

inline void PrintTo(const outcome& run, std::ostream* out) {
  *out << '"' << run.output << "\" "
       << (run.failed ? info(*run.failed).name : std::string_view{"no failure"}) << ' '
       << run.detail << " \"" << run.errors << "\" " << run.status;
}

// Runs the program over stream, a byte stream in memory that gathers what is written in its
// members output and errors, as the entry point runs it.
template <class memory_stream_type>
outcome run_in_process(memory_stream_type stream, std::string_view line_end = "\n") {
  console console{stream, line_end};
  std::optional<failure> ended;
  const int status = run_and_report(console, stream, &ended);
  if (!ended) return {stream.output, std::nullopt, "", stream.errors, status};
  return {stream.output, ended->kind(), std::string{ended->detail()}, stream.errors, status};
}

}  // namespace bmi::harness
