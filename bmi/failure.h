// The one exception type of the program: every failure, carried to the entry point.
#pragma once

#include <exception>

namespace bmi {

enum class failure_kind {
  not_a_number,      // a number line does not convert
  end_of_input,      // the input ended where a line was needed
  division_by_zero,  // the height squared in metres is zero
  write_error,       // standard output could not be written
};

// The kind's name, such as "not_a_number".
const char* name(failure_kind kind) noexcept;

class failure : public std::exception {
 public:
  explicit failure(failure_kind kind) noexcept : kind_{kind} {}
  failure_kind kind() const noexcept { return kind_; }
  const char* what() const noexcept override { return name(kind_); }

 private:
  failure_kind kind_;
};

}  // namespace bmi
