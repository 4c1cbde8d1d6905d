// Random sessions of hundreds of passes: the program's output and exit status against an
// independent model of the dialogue built on the C library.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>

#include "tests/testing/fixtures.h"
#include "tests/testing/random.h"
#include "tests/testing/reference.h"
#include "tests/testing/run_bmi.h"
#include "tests/testing/same_text.h"

namespace bmi::harness {
namespace {

// The category limits as the description gives them, for the model and for the sessions that
// land on them.
constexpr double normal_limit = 18.5;
constexpr double over_weight_limit = 25;
constexpr double obese_limit = 30;

// What the model says a run gives.
struct modelled_run {
  std::string output;
  int status;
};

// The dialogue as a user reads its description, line by line.
modelled_run model(std::string_view input) {
  modelled_run result{"", 0};
  auto next_line = [&]() -> std::optional<std::string> {
    if (input.empty()) return std::nullopt;
    const auto feed = input.find('\n');
    std::string line{input.substr(0, feed)};
    input.remove_prefix(feed == std::string_view::npos ? input.size() : feed + 1);
    if (feed != std::string_view::npos && line.ends_with('\r')) line.pop_back();
    return line;
  };
  for (;;) {
    result.output += "Enter height in cm: ";
    const auto height_line = next_line();
    if (!height_line) return {result.output, 2};
    const auto height = reference::number(*height_line);
    if (!height) return {result.output, 1};
    result.output += "Enter weight in kg: ";
    const auto weight_line = next_line();
    if (!weight_line) return {result.output, 2};
    const auto weight = reference::number(*weight_line);
    if (!weight) return {result.output, 1};
    result.output += "------------------------------\n";
    const double metres = *height / 100;
    const double square = metres * metres;
    if (square == 0) return {result.output, 3};
    const double index = *weight / square;
    const char* label = std::isnan(index)            ? "None"
                        : index >= obese_limit       ? "obese"
                        : index >= over_weight_limit ? "over weight"
                        : index >= normal_limit      ? "Normal"
                                                     : "under weight";
    if (std::isnan(index)) result.output += "ERROR, Please, try again\n";
    result.output +=
        "Your BMI is " + reference::two_decimals(index) + " which is considered as " + label + "\n";
    result.output += "-> do you want to perform another password? (y/n)";
    const auto answer = next_line();
    if (!answer) return {result.output, 2};
    if (*answer == "n" || *answer == "N") break;
  }
  result.output += "program exited\n";
  return result;
}

class session_generator {
 public:
  std::string session() {
    std::string input;
    const int passes = 1 + random_.below(600);
    for (int pass = 0; pass < passes; ++pass) {
      std::string height = number(140, 210), weight = number(35, 150);
      if (random_.below(4) == 0) std::tie(height, weight) = at_a_limit();
      if (random_.below(800) == 0)
        height = random_.pick({"0", "-0", "1e-170", "-1e-320"});  // division by zero
      if (random_.below(800) == 0) {
        weight =
            random_.pick({"abc", "1,80", "", "1__0", "0x10", "1e", "7 5", "75\xA0", "1.2.3", "."});
      }
      input.append(height).append(line_end()).append(weight).append(line_end());
      if (pass + 1 < passes)
        input += random_.pick({"y", "Y", "", "no", " n", "n ", "yes", "x"}) + line_end();
    }
    switch (random_.below(4)) {
      case 0:
        return input;  // the input ends at the question
      case 1:
        return input + random_.pick({"n", "N"});
      default:
        return input + random_.pick({"n", "N"}) + line_end();
    }
  }

 private:
  std::string line_end() { return random_.below(5) ? "\n" : "\r\n"; }
  // Mostly everyday values with one decimal; now and then extreme ones and other forms.
  std::string number(int low, int high) {
    char text[64];
    switch (random_.below(30)) {
      case 0:
        return random_.pick({"inf", "-inf", "nan", "1e308", "-1e-150", "1e400", "-0.001"});
      case 1:
        return random_.pick(
            {" 1_80 ", "\t.5e2", "+7_5.", "1E2", "18E+1", "1000000000000000000000000000000"});
      case 2: {
        const double value =
            std::ldexp(1 + random_.below(1 << 20) / 1048576.0, random_.below(1500) - 500);
        std::snprintf(text, sizeof text, "%.17g", random_.below(2) ? value : -value);
        return text;
      }
      case 3: {  // long: hundreds of digits, leading zeros, far exponents
        std::string digits = random_.pick({"", "0.", "000", "-", " +"});
        for (int i = random_.below(400); i >= 0; --i)
          digits += static_cast<char>('0' + random_.below(10));
        if (random_.below(2)) digits.append(".").append(std::to_string(random_.below(1000)));
        if (random_.below(2)) digits.append("e").append(std::to_string(random_.below(700) - 400));
        return digits;
      }
      case 4:  // short forms that leave the usual path near its limits
        return random_.pick({"1234567", "12345678", "1234.567", "1234.5678", "0.0000001", ".5",
                             "5.", "00000180", "180.00000", "1_8_0"});
      default:
        std::snprintf(text, sizeof text, "%.1f", low + (high - low) * (random_.below(10000) / 1e4));
        return text;
    }
  }

  // A height in whole centimetres and the weight that puts the index at one of the category
  // limits, or a few doubles either side of it, where a limit's side is decided by its last bit.
  std::pair<std::string, std::string> at_a_limit() {
    constexpr std::array<double, 3> limits{normal_limit, over_weight_limit, obese_limit};
    const double limit = limits[static_cast<std::size_t>(random_.below(limits.size()))];
    const double metres = (100 + random_.below(121)) / 100.0;
    double weight = limit * (metres * metres);
    for (int step = random_.below(7) - 3; step != 0; step += step < 0 ? 1 : -1) {
      weight = std::nextafter(weight, step < 0 ? 0.0 : 1e9);
    }
    char height_text[16];
    char weight_text[32];
    std::snprintf(height_text, sizeof height_text, "%.0f", metres * 100);
    std::snprintf(weight_text, sizeof weight_text, "%.17g", weight);
    return {height_text, weight_text};
  }

  random_choices random_{15122026};
};

// Every fixture's output and status, those that the program writes included (the native
// sessions, which every other leg is checked against, and the categories), are what the model
// says of its input, whole: a remade fixture is checked, not read.
TEST(Sessions, EveryFixtureIsWhatTheModelSays) {
  for (const fixture& expected : all_fixtures()) {
    SCOPED_TRACE(expected.name);
    const auto modelled = model(expected.input);
    EXPECT_TRUE(same_text(expected.output, modelled.output));
    EXPECT_EQ(expected.status, modelled.status);
  }
}

TEST(Sessions, MatchTheModel) {
  session_generator generate;
  for (int i = 0; i < 60; ++i) {
    const std::string input = generate.session();
    const auto expected = model(input);
    const auto run = run_bmi(input);
    ASSERT_TRUE(same_text(run.output, native(expected.output))) << "session " << i;
    ASSERT_EQ(run.status, expected.status) << "session " << i;
  }
}

}  // namespace
}  // namespace bmi::harness
