// Number conversion on arbitrary bytes: the same verdict and the same double as the references
// (a regular expression, then glibc's strtod), however the line is cut into
// pieces, and no line accepted that is not well-formed UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/check.h"
#include "number/number_reader.h"
#include "tests/testing/parse.h"
#include "tests/testing/reference.h"
#include "tests/testing/same_number.h"

using bmi::fuzzing::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte sets the size of the pieces that the scanner is given.
  const std::size_t piece = 1 + data[0] % 8;
  const std::string_view text{reinterpret_cast<const char*>(data) + 1, size - 1};
  const auto value = bmi::harness::parse_number(text);
  bmi::number_reader reader;
  for (std::string_view rest = text; !rest.empty() && reader.wants_more();) {
    reader.feed(rest.substr(0, piece));
    rest.remove_prefix(std::min(piece, rest.size()));
  }
  check(bmi::harness::same_number(reader.finish(), value));
  check(!value || bmi::reference::decode_utf8(text));
  if (text.size() > 2000) return 0;  // the reference's regular expression recurses per byte
  check(bmi::harness::same_number(value, bmi::reference::number(text)));
  return 0;
}
