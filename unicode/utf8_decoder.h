// Strict UTF-8, a byte at a time: only the well-formed sequences of the Unicode Standard's
// Table 3-7, so no overlong form, surrogate, code beyond U+10FFFF or cut sequence passes.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace bmi {

class utf8_decoder {
 public:
  // What a byte that cannot stand where it stands decodes to: beyond every character, so no
  // table holds it.
  static constexpr char32_t invalid = 0x110000;

  // Takes the next byte: the character it completes, invalid, or nothing while the bytes of a
  // character are still coming.
  constexpr std::optional<char32_t> take(unsigned char byte) {
    if (following_ == 0) return begin(byte);
    if (byte < low_ || byte > high_) {
      following_ = 0;
      return invalid;
    }
    low_ = 0x80;  // only the first byte after the lead has a narrower range
    high_ = 0xBF;
    character_ = character_ << 6 | (byte & 0x3F);
    if (--following_ > 0) return std::nullopt;
    return character_;
  }

  // Whether a character is begun and not complete: a line that ends so is not well formed.
  constexpr bool in_character() const { return following_ > 0; }

 private:
  struct lead {
    unsigned char first, last;  // the lead bytes alike
    int following;              // how many bytes follow them
    unsigned char low, high;    // the range of the byte right after the lead
  };
  static constexpr std::array<lead, 8> leads{{
      {0xC2, 0xDF, 1, 0x80, 0xBF},
      {0xE0, 0xE0, 2, 0xA0, 0xBF},
      {0xE1, 0xEC, 2, 0x80, 0xBF},
      {0xED, 0xED, 2, 0x80, 0x9F},
      {0xEE, 0xEF, 2, 0x80, 0xBF},
      {0xF0, 0xF0, 3, 0x90, 0xBF},
      {0xF1, 0xF3, 3, 0x80, 0xBF},
      {0xF4, 0xF4, 3, 0x80, 0x8F},
  }};

  constexpr std::optional<char32_t> begin(unsigned char byte) {
    if (byte < 0x80) return byte;
    for (const lead& l : leads) {
      if (byte >= l.first && byte <= l.last) {
        following_ = l.following;
        low_ = l.low;
        high_ = l.high;
        character_ = byte & (0x3F >> l.following);
        return std::nullopt;
      }
    }
    return invalid;  // C0, C1, F5 to FF, or a continuation byte with no lead
  }

  // low_ and high_ are set by begin().
  char32_t character_ = 0;
  int following_ = 0;
  unsigned char low_ = 0, high_ = 0;
};

// The well-formed character that bytes begin with, and its length in bytes. Where they begin with
// none, utf8_decoder::invalid and 1: the first byte alone is out of place. Where they end inside a
// character begun well, utf8_decoder::invalid and 0.
struct leading_character {
  char32_t character;
  std::size_t length;
};
constexpr leading_character first_character(std::string_view bytes) {
  utf8_decoder decoder;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (const auto c = decoder.take(static_cast<unsigned char>(bytes[at]))) {
      return {*c, *c == utf8_decoder::invalid ? std::size_t{1} : at + 1};
    }
  }
  return {utf8_decoder::invalid, 0};
}

}  // namespace bmi
