// The first bytes of a line, kept for the report that quotes a rejected answer.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace bmi {

class line_quote {
 public:
  // How many bytes of a line a report quotes.
  static constexpr std::size_t most_bytes = 40;

  line_quote() = default;
  // A quote that starts with the line's first piece.
  explicit line_quote(std::string_view first_piece) { add(first_piece); }

  // The line's next bytes.
  void add(std::string_view piece) {
    cut_ = cut_ || piece.size() > most_bytes - size_;
    size_ += piece.copy(bytes_.data() + size_, most_bytes - size_);
  }
  // Whether more bytes could change the quote: until it knows whether the line was cut.
  bool wants_more() const { return !cut_; }
  // The first bytes, at most most_bytes, and whether more followed.
  std::string_view bytes() const { return {bytes_.data(), size_}; }
  bool cut() const { return cut_; }

 private:
  std::array<char, most_bytes> bytes_;
  std::size_t size_ = 0;
  bool cut_ = false;
};

}  // namespace bmi
