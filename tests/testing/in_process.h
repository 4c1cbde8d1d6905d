// The whole dialogue run in process over a stream in memory, and what it leaves.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/dialogue.h"
#include "app/report_failure.h"
#include "console/console.h"

namespace bmi::harness {

// What a run leaves: its output, and the failure that ended it, if one did, with its report.
struct outcome {
  std::string output;
  std::optional<failure_kind> failed;
  std::string detail;
  std::string errors;  // what the report wrote to the error stream
  bool operator==(const outcome&) const = default;
};

inline void PrintTo(const outcome& run, std::ostream* out) {
  *out << '"' << run.output << "\" "
       << (run.failed ? info(*run.failed).name : std::string_view{"no failure"}) << ' '
       << run.detail << " \"" << run.errors << "\"";
}

// Runs the dialogue over stream, a byte stream in memory that gathers what is written in its
// members output and errors, and reports a failure as the program does.
template <class memory_stream_type>
outcome run_in_process(memory_stream_type stream, std::string_view line_end = "\n") {
  console console{stream, line_end};
  try {
    run_dialogue(console);
    return {stream.output, std::nullopt, "", ""};
  } catch (const failure& failure) {
    report_failure(failure, console, stream);
    return {stream.output, failure.kind(), std::string{failure.detail()}, stream.errors};
  }
}

}  // namespace bmi::harness
