// Buffered lines: one system call per buffer, not per line.
#include "app/console.h"

#include <cstring>  // std::memmove, std::memcpy

#include "bmi/failure.h"

namespace bmi {

namespace {
constexpr std::size_t buffer_size = 1 << 16;
}

console::console(byte_stream& stream)
    : stream_{stream},
      input_{std::make_unique_for_overwrite<char[]>(buffer_size)},
      capacity_{buffer_size} {
  output_.reserve(buffer_size);
}

std::string_view console::read_line() {
  std::size_t searched = 0;  // unread bytes known to hold no line feed
  for (;;) {
    const std::string_view unread{input_.get() + begin_, end_ - begin_};
    if (const auto feed = unread.find('\n', searched); feed != std::string_view::npos) {
      begin_ += feed + 1;
      auto line = unread.substr(0, feed);
      if (line.ends_with('\r')) line.remove_suffix(1);
      return line;
    }
    if (ended_) {
      if (unread.empty()) throw failure{failure_kind::end_of_input};
      begin_ = end_;
      return unread;
    }
    searched = unread.size();
    fill();
  }
}

// Reads more input behind the unread bytes, making room for a line of any length.
void console::fill() {
  flush();  // whoever types the next line must first see the prompt
  const std::size_t unread = end_ - begin_;
  if (unread == capacity_) {
    auto larger = std::make_unique_for_overwrite<char[]>(2 * capacity_);
    std::memcpy(larger.get(), input_.get() + begin_, unread);
    input_ = std::move(larger);
    capacity_ *= 2;
  } else if (begin_ > 0) {
    std::memmove(input_.get(), input_.get() + begin_, unread);
  }
  begin_ = 0;
  end_ = unread;
  const std::size_t n = stream_.read({input_.get() + end_, capacity_ - end_});
  if (n == 0) ended_ = true;
  end_ += n;
}

void console::write(std::string_view text) {
  output_.append(text);
  if (output_.size() >= buffer_size) flush();
}

void console::write_line(std::string_view text) {
  write(text);
  write("\n");
}

void console::flush() {
  if (output_.empty()) return;
  if (!stream_.write(output_)) throw failure{failure_kind::write_error};
  output_.clear();
}

}  // namespace bmi
