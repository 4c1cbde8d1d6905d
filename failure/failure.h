// The one failure type: every failure of the program travels in it, uncaught on the way, to the
// entry point, which reports it.
#pragma once

#include <cstddef>
#include <exception>
#include <string_view>

#include "text/fixed_text.h"

namespace bmi {

enum class failure_kind {
  not_a_number,      // a height or weight line does not convert
  end_of_input,      // the input ended where a line was needed
  division_by_zero,  // the height squared in metres is zero
  read_error,        // standard input could not be read
  write_error,       // standard output could not be written
};

// A failure's kind and a short detail: what was asked for, what was typed, or, from the
// system, its reason. A detail longer than detail_size bytes is cut to that many, the last of
// them cut_mark, so that a failure never allocates and a cut shows.
class failure : public std::exception {
 public:
  static constexpr std::size_t detail_size = 256;
  static constexpr std::string_view cut_mark = "...";

  explicit failure(failure_kind kind, std::string_view detail = {}) noexcept : kind_{kind} {
    detail_.append_marking_cut(detail, cut_mark);
  }
  failure_kind kind() const noexcept { return kind_; }
  std::string_view detail() const noexcept { return detail_; }
  // Only the entry point catches a failure, and it reports kind() and detail().
  const char* what() const noexcept override { return "bmi::failure"; }

 private:
  failure_kind kind_;
  fixed_text<detail_size> detail_;
};

}  // namespace bmi
