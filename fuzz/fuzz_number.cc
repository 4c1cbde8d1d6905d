// Number conversion on arbitrary bytes: the same verdict and the same double as the references
// (a regular expression, then from_chars, and glibc's strtod), however the line is cut into
// pieces, and no byte outside the grammar's alphabet accepted.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/number.h"
#include "tests/parse_number.h"
#include "tests/reference.h"

namespace {

constexpr std::string_view alphabet = "0123456789+-._eEinftyaINFTYA \t\n\v\f\r";

bool same(std::optional<double> a, std::optional<double> b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return std::isnan(*a) ? std::isnan(*b)
                        : std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte sets the size of the pieces that the scanner is given.
  const std::size_t piece = 1 + data[0] % 8;
  const std::string_view text{reinterpret_cast<const char*>(data) + 1, size - 1};
  const auto value = bmi::parse_number(text);
  bmi::number_scanner scanner;
  for (std::string_view rest = text; !rest.empty() && scanner.wants_more();) {
    scanner.feed(rest.substr(0, piece));
    rest.remove_prefix(std::min(piece, rest.size()));
  }
  check(same(scanner.finish(), value));
  check(scanner.typed() == text.substr(0, bmi::quoted_bytes));
  check(scanner.cut() == (text.size() > bmi::quoted_bytes));
  check(!value || text.find_first_not_of(alphabet) == std::string_view::npos);
  if (text.size() > 2000) return 0;  // the reference's regular expression recurses per byte
  check(same(value, bmi::reference::number(text)));
  check(same(value, bmi::reference::c_library_number(text)));  // glibc's: another conversion
  return 0;
}
