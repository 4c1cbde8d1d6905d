// Number conversion on arbitrary bytes: the same verdict and the same double as the reference
// (a regular expression and strtod), and no byte outside the grammar's alphabet accepted.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/number.h"
#include "tests/reference.h"

namespace {

constexpr std::string_view alphabet = "0123456789+-._eEinftyaINFTYA \t\n\v\f\r";

bool same(double a, double b) {
  return std::isnan(a) ? std::isnan(b)
                       : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text{reinterpret_cast<const char*>(data), size};
  const auto value = bmi::parse_number(text);
  if (value && text.find_first_not_of(alphabet) != std::string_view::npos) std::abort();
  if (size > 2000) return 0;  // the reference's regular expression recurses per byte
  const auto expected = bmi::reference::number(text);
  if (value.has_value() != expected.has_value()) std::abort();
  if (value && !same(*value, *expected)) std::abort();
  return 0;
}
