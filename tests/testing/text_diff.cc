// The first difference of two texts, shown in a few lines.
#include "tests/testing/text_diff.h"

#include <algorithm>
#include <cstddef>

namespace bmi::harness {

namespace {

// Finds the first byte at which two texts part, counts the line feeds before it to get a line
// number, and shows that line with its neighbours from each text. One number serves both, since
// the texts agree up to that byte.
constexpr std::size_t lines_around = 2;
constexpr std::size_t longest_shown_line = 200;

// The lines of text from lines_around before line to lines_around after it, each cut to a readable
// width and marked with its number, non-printing bytes escaped.
std::string lines_near(std::string_view text, std::size_t line) {
  const std::size_t first = line > lines_around ? line - lines_around : 0;
  std::string shown;
  std::size_t number = 0;
  // start may equal the size, so an empty text, or the empty last line after a final line feed, is
  // still shown.
  for (std::size_t start = 0; start <= text.size() && number <= line + lines_around; ++number) {
    const std::size_t feed = std::min(text.find('\n', start), text.size());
    if (number >= first) {
      const std::string_view content = text.substr(start, feed - start);
      shown += (number == line ? "  > " : "    ") + std::to_string(number + 1) + ": ";
      for (const char c : content.substr(0, longest_shown_line)) {
        const auto byte = static_cast<unsigned char>(c);
        // Tested as unsigned: where char is signed, bytes from 0x80 up would be negative and be
        // escaped too.
        if (byte < 0x20 || byte == 0x7f) {
          constexpr std::string_view hex = "0123456789abcdef";
          shown += "\\x";
          shown += hex[byte >> 4];
          shown += hex[byte & 0xf];
        } else {
          shown += c;
        }
      }
      if (content.size() > longest_shown_line) shown += "...";
      shown += feed < text.size() ? "\n" : " (no line end)\n";
    }
    if (feed == text.size()) break;
    start = feed + 1;
  }
  return shown;
}

}  // namespace

std::string first_difference(std::string_view actual, std::string_view expected) {
  if (actual == expected) return {};
  // Stops at the shorter text's end, so for a prefix the offset is its size.
  const auto [in_actual, in_expected] =
      std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  const auto offset = static_cast<std::size_t>(in_actual - actual.begin());
  const auto line = static_cast<std::size_t>(std::count(actual.begin(), in_actual, '\n'));
  std::string report = "texts differ at byte " + std::to_string(offset) + ", line " +
                       std::to_string(line + 1) + " (" + std::to_string(actual.size()) +
                       " bytes, expected " + std::to_string(expected.size()) + ")\n";
  report += "expected:\n" + lines_near(expected, line);
  report += "actual:\n" + lines_near(actual, line);
  return report;
}

}  // namespace bmi::harness
