// Text of bounded length held in place.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

namespace bmi {

// Text of bounded length held in place, so that a report or a failure allocates nothing; what
// does not fit is cut off, or cut with a mark.
template <std::size_t capacity>
class fixed_text {
 public:
  // User-provided, so that value-initialising a report does not zero all the characters, which
  // are never read beyond size().
  fixed_text() noexcept {}  // NOLINT(modernize-use-equals-default)
  void append(std::string_view text) {
    size_ += text.copy(chars_.data() + size_, capacity - size_);
  }
  // Appends text whole where it fits, and otherwise as much of it as leaves room for mark, then
  // mark, so that the cut shows. The cut falls between UTF-8 characters: the bytes of one that
  // would not fit whole go too. mark must be shorter than the room left.
  void append_marking_cut(std::string_view text, std::string_view mark) {
    if (text.size() <= capacity - size_) {
      append(text);
      return;
    }
    assert(mark.size() < capacity - size_);
    std::size_t kept = capacity - size_ - mark.size();
    const auto continues = [&](std::size_t at) {  // a byte that goes on a character: 10xxxxxx
      return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    for (int back = 0; back < 3 && kept > 0 && continues(kept); ++back) --kept;
    append(text.substr(0, kept));
    append(mark);
  }
  void push_back(char c) {
    if (size_ < capacity) chars_[size_++] = c;
  }
  // For writing in place: the end of the text, the end of its room, and the new end.
  char* end() { return chars_.data() + size_; }
  char* limit() { return chars_.data() + capacity; }
  void resize_to(const char* end) { size_ = static_cast<std::size_t>(end - chars_.data()); }
  operator std::string_view() const { return {chars_.data(), size_}; }

 private:
  std::array<char, capacity> chars_;
  std::size_t size_ = 0;
};

}  // namespace bmi
