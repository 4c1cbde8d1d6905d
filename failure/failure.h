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
// system, its reason. A detail longer than detail_size bytes is cut to that many, the last of
// them cut_mark, so that a failure never allocates and a cut shows.
class failure : public std::exception {
 public:
  static constexpr std::size_t detail_size = 256;
  static constexpr std::string_view cut_mark = "...";

  explicit failure(failure_kind kind, std::string_view detail = {}) noexcept : kind_{kind} {
    if (detail.size() <= detail_size) {
      size_ = detail.copy(detail_.data(), detail_size);
    } else {
      size_ = detail.copy(detail_.data(), detail_size - cut_mark.size());
      size_ += cut_mark.copy(detail_.data() + size_, cut_mark.size());
    }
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
