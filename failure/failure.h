// The one failure type: every failure of the program travels in it, uncaught on the way, to the
// entry point, which reports it.
#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <string_view>

namespace bmi {

enum class failure_kind {
  not_a_number,      // a height or weight line does not convert
  end_of_input,      // the input ended where a line was needed
  division_by_zero,  // the height squared in metres is zero
  read_error,        // standard input could not be read
  write_error,       // standard output could not be written
};

// A failure's kind and a short detail: what was asked for, what was typed, or, from the
// system, its reason. The detail is cut to detail_size bytes, so a failure never allocates.
class failure : public std::exception {
 public:
  static constexpr std::size_t detail_size = 256;

  explicit failure(failure_kind kind, std::string_view detail = {}) noexcept : kind_{kind} {
    size_ = detail.copy(detail_.data(), detail_size);
    detail_[size_] = '\0';
  }
  failure_kind kind() const noexcept { return kind_; }
  std::string_view detail() const noexcept { return {detail_.data(), size_}; }
  const char* what() const noexcept override { return detail_.data(); }

 private:
  failure_kind kind_;
  std::array<char, detail_size + 1> detail_;  // and a NUL, for what()
  std::size_t size_;
};

}  // namespace bmi
