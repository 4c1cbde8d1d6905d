// Writes the input of the native_sessions fixture: passes of ordinary, extreme and
// category-limit numbers, answered y, the last n. Its expected output is what the x86-64
// program writes, so that a build whose arithmetic rounds otherwise differs from it:
//   cmake --build --preset test --target native_sessions_fixture
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "bmi/bmi.h"
#include "tests/testing/random.h"

namespace {

std::size_t below(std::size_t n) {
  static bmi::harness::random_choices random{20261215};
  return static_cast<std::size_t>(random.below(n));
}

// The shortest text that reads back as value.
std::string text_of(double value) {
  std::array<char, 64> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

// A height of 140.0 to 210.0 cm or a weight of 35.0 to 150.0 kg, with one decimal.
std::string everyday(std::size_t low, std::size_t high) {
  const std::size_t tenths = low * 10 + below((high - low) * 10 + 1);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// A weight that puts the index next to a category limit for height: the weight of the limit,
// moved a few units in the last place either way.
std::string near_a_limit(double height) {
  constexpr std::array limits{bmi::normal_from, bmi::over_weight_from, bmi::obese_from};
  const double metres = height / 100;
  double weight = limits[below(limits.size())] * (metres * metres);
  for (auto steps = static_cast<int>(below(7)) - 3; steps != 0; steps += steps < 0 ? 1 : -1) {
    weight = std::nextafter(weight, steps < 0 ? 0.0 : 1e9);
  }
  return text_of(weight);
}

// Numbers at the ends of the range of a double, and the special ones; for a height, none whose
// square in metres underflows to zero, which would end the session.
std::string extreme_height() {
  constexpr std::array<const char*, 10> values{
      "1e308", "-1e308", "1.7976931348623157e308", "1e-158", "-1.5e-150", "inf", "-inf",
      "nan",   "-180",   "9007199254740993"};
  return values[below(values.size())];
}
std::string extreme_weight() {
  constexpr std::array<const char*, 14> values{"1e308",
                                               "-1e308",
                                               "1.7976931348623157e308",
                                               "4.9e-324",
                                               "2.2250738585072014e-308",
                                               "inf",
                                               "-inf",
                                               "nan",
                                               "0",
                                               "-0",
                                               "1e-300",
                                               "0.1",
                                               "123456789012345678901234567890",
                                               "-75"};
  return values[below(values.size())];
}

// Up to 400 digits, from 10^-150 to 10^300: the conversion's longer paths, and never a height
// whose square underflows.
std::string long_digits() {
  std::string text = std::to_string(1 + below(9)) + ".";
  for (auto count = below(400); count > 0; --count) text += static_cast<char>('0' + below(10));
  return text + "e" + std::to_string(static_cast<int>(below(451)) - 150);
}

}  // namespace

int main() {
  constexpr int passes = 3000;
  for (int pass = 0; pass < passes; ++pass) {
    std::string height = everyday(140, 210);
    std::string weight = everyday(35, 150);
    switch (below(6)) {
      case 0:
        weight = near_a_limit(std::stod(height));
        break;
      case 1: {
        const double odd_height = std::ldexp(1 + static_cast<double>(below(1 << 20)) / (1 << 20),
                                             static_cast<int>(below(20)) - 5);
        height = text_of(odd_height);
        weight = near_a_limit(odd_height);
        break;
      }
      case 2:
        if (below(2)) {
          height = extreme_height();
        } else {
          weight = extreme_weight();
        }
        break;
      case 3:
        (below(2) ? height : weight) = long_digits();
        break;
      default:
        break;
    }
    std::printf("%s\n%s\n%s\n", height.c_str(), weight.c_str(), pass + 1 < passes ? "y" : "n");
  }
}
