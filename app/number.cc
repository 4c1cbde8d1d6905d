// The number grammar, checked before std::from_chars converts.
#include "app/number.h"

#include <algorithm>
#include <charconv>  // std::from_chars: correctly rounded, locale-free
#include <cmath>
#include <limits>
#include <string>

namespace bmi {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_white_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_white_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_white_space(text.back())) text.remove_suffix(1);
  return text;
}

char to_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_ignoring_case(std::string_view text, std::string_view lower) {
  return std::ranges::equal(text, lower, {}, to_lower);
}

// A cursor over the text that takes one piece of the grammar at a time.
class scanner {
 public:
  explicit scanner(std::string_view text) : rest_{text} {}

  std::string_view rest() const { return rest_; }

  bool take(std::string_view any_of) {
    if (rest_.empty() || std::ranges::find(any_of, rest_.front()) == any_of.end()) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // digit { [_] digit }
  bool take_digits() {
    if (rest_.empty() || !is_digit(rest_.front())) return false;
    std::size_t i = 1;
    while (i < rest_.size()) {
      if (is_digit(rest_[i])) {
        ++i;
      } else if (rest_[i] == '_' && i + 1 < rest_.size() && is_digit(rest_[i + 1])) {
        i += 2;
      } else {
        break;
      }
    }
    rest_.remove_prefix(i);
    return true;
  }

 private:
  std::string_view rest_;
};

// digits [. [digits]] | . digits, then [(e|E) [+-] digits], and nothing more
bool is_unsigned_decimal(std::string_view text) {
  scanner scan{text};
  const bool whole = scan.take_digits();
  if (scan.take(".")) {
    if (!scan.take_digits() && !whole) return false;
  } else if (!whole) {
    return false;
  }
  if (scan.take("eE")) {
    scan.take("+-");
    if (!scan.take_digits()) return false;
  }
  return scan.rest().empty();
}

// Out of range, from_chars leaves its output alone; the digits tell which end was passed:
// whether the leading nonzero digit stands at or above the units place.
bool is_too_large(std::string_view decimal) {
  const auto e = std::min(decimal.find_first_of("eE"), decimal.size());
  const std::string_view mantissa = decimal.substr(0, e);
  long long exponent = 0;  // saturates: the boundary is hundreds of places from zero
  const std::string_view exponent_text = decimal.substr(std::min(e + 1, decimal.size()));
  for (const char c : exponent_text) {
    if (is_digit(c)) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000'000LL);
  }
  if (exponent_text.starts_with('-')) exponent = -exponent;
  const auto point = std::min(mantissa.find('.'), mantissa.size());
  const auto lead = mantissa.find_first_not_of("0.");  // exists: zero is never out of range
  const auto place = lead < point ? static_cast<long long>(point - lead - 1)
                                  : -static_cast<long long>(lead - point);
  return place + exponent >= 0;
}

// text is an unsigned decimal of the grammar.
double convert(std::string_view text) {
  std::string without_underscores;
  if (std::ranges::find(text, '_') != text.end()) {
    without_underscores = text;
    std::erase(without_underscores, '_');
    text = without_underscores;
  }
  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
      std::errc::result_out_of_range) {
    return is_too_large(text) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

std::optional<double> parse_unsigned(std::string_view text) {
  if (is_unsigned_decimal(text)) return convert(text);
  if (equals_ignoring_case(text, "inf") || equals_ignoring_case(text, "infinity")) {
    return std::numeric_limits<double>::infinity();
  }
  if (equals_ignoring_case(text, "nan")) return std::numeric_limits<double>::quiet_NaN();
  return std::nullopt;
}

}  // namespace

std::optional<double> parse_number(std::string_view text) {
  text = trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const auto value = parse_unsigned(text);
  if (value && negative) return -*value;
  return value;
}

}  // namespace bmi
