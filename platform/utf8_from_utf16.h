// UTF-16 text, as the Windows console gives it, to the UTF-8 bytes that the dialogue reads.
// Portable, so that every platform tests it.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <span>

namespace bmi {

class utf8_from_utf16 {
 public:
  // Reads text through read_units(std::span<char16_t>), which fills a span with UTF-16 units,
  // waiting for them, and gives how many; 0 at the end. Gives that text as UTF-8 in into, at
  // most into.size() bytes, of at least most_bytes(1); 0 at the end. A pair of surrogates split
  // between two reads is joined; a surrogate without its other half is written alone.
  template <class read_units_function>
  std::size_t read(std::span<char> into, read_units_function&& read_units) {
    assert(into.size() >= most_bytes(1));
    std::array<char16_t, units_at_a_time> units;
    const std::size_t ask = std::min(units.size(), into.size() / 3 - 1);
    for (;;) {
      const std::size_t got = read_units(std::span{units.data(), ask});
      if (got == 0) return finish(into.data());
      if (const std::size_t written = convert({units.data(), got}, into.data())) return written;
      // A high surrogate alone, kept: its low half comes with the next read.
    }
  }

  // The most bytes that convert() writes for a count of units: 3 each, and 3 more for a high
  // surrogate kept from the last call.
  static constexpr std::size_t most_bytes(std::size_t units) { return 3 * (units + 1); }

  // Converts units into out, which has room for most_bytes(units.size()), and gives the bytes
  // written. A high surrogate that ends units is kept for the next call.
  std::size_t convert(std::span<const char16_t> units, char* out);
  // At the end of the text: a high surrogate still kept, written alone. Gives the bytes, 0 or 3.
  std::size_t finish(char* out);

 private:
  static constexpr std::size_t units_at_a_time = 4096;  // a few lines of typing
  char16_t high_ = 0;  // a high surrogate that ended the last read; 0 when none
};

}  // namespace bmi
