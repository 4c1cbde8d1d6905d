// Where two long texts part: the first differing line, with a few lines around it.
#pragma once

#include <string>
#include <string_view>

namespace bmi::harness {

// Empty when actual equals expected; otherwise the byte offset and line number of the first
// difference, and the lines around it from each text, so that a failure points at the fault
// and stays short however long the texts.
std::string first_difference(std::string_view actual, std::string_view expected);

}  // namespace bmi::harness
