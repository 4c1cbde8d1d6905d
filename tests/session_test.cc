// Random sessions of hundreds of passes: the program's output and exit status against an
// independent model of the dialogue built on the C library.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "tests/testing/fixtures.h"
#include "tests/testing/random.h"
#include "tests/testing/reference.h"
#include "tests/testing/run_bmi.h"
#include "tests/testing/same_number.h"
#include "tests/testing/same_text.h"

namespace bmi::harness {
namespace {

// The category limits as the description gives them, for the model and for the sessions that
// land on them.
constexpr double normal_limit = 18.5;
constexpr double over_weight_limit = 25;
constexpr double obese_limit = 30;
constexpr std::array category_limits{normal_limit, over_weight_limit, obese_limit};

// What the model says a run gives.
struct modelled_run {
  std::string output;
  // 0 after n or N, 1 for a line that is no number, 2 when the input ends where a line is asked
  // for, 3 when the height's square is zero.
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

// A pass whose index lands next to a category limit, where the limit's side is decided by the
// last bit: a height in whole centimetres and a weight a few doubles from the least one whose
// index is at the limit, below it as often as at or above it.
struct limit_pass {
  double limit;
  int steps;  // doubles from that least weight: below zero, the index is under the limit
  double height;
  double weight;
  std::string height_text;
  std::string weight_text;
};

constexpr int limit_steps_below = 3;
constexpr int limit_steps_at_or_above = 3;  // from 0, at the limit

limit_pass at_a_limit(random_choices& random) {
  limit_pass pass{};
  pass.limit = category_limits[static_cast<std::size_t>(random.below(category_limits.size()))];
  pass.height = 100 + random.below(121);
  const double square = (pass.height / 100) * (pass.height / 100);
  // The index is monotonic in the weight, so the least weight at the limit is where it turns.
  double weight = pass.limit * square;
  while (weight / square >= pass.limit) weight = std::nextafter(weight, 0.0);
  while (weight / square < pass.limit) weight = std::nextafter(weight, 1e9);
  pass.steps = random.below(limit_steps_below + limit_steps_at_or_above) - limit_steps_below;
  for (int step = 0; step < std::abs(pass.steps); ++step) {
    weight = std::nextafter(weight, pass.steps < 0 ? 0.0 : 1e9);
  }
  pass.weight = weight;
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", pass.height);
  pass.height_text = text;
  std::snprintf(text, sizeof text, "%.17g", pass.weight);  // 17 digits tell every double apart
  pass.weight_text = text;
  return pass;
}

class session_generator {
 public:
  std::string session() {
    std::string input;
    const int passes = 1 + random_.below(600);
    for (int pass = 0; pass < passes; ++pass) {
      std::string height = number(140, 210), weight = number(35, 150);
      if (random_.below(4) == 0) {
        const limit_pass near = at_a_limit(random_);
        height = near.height_text;
        weight = near.weight_text;
      }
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
  // Drawn anew for each line, so one session can mix both line ends.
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
      // A factor from 1 to just under 2, times a power of two from -500 to 999: finite, though the
      // square of a large one overflows. Seventeen significant digits are enough to read back the
      // same double.
      case 2: {
        const double value =
            std::ldexp(1 + random_.below(1 << 20) / 1048576.0, random_.below(1500) - 500);
        std::snprintf(text, sizeof text, "%.17g", random_.below(2) ? value : -value);
        return text;
      }
      case 3: {  // long: hundreds of digits, leading zeros, far exponents
        std::string digits = random_.pick({"", "0.", "000", "-", " +"});
        // Counting down to 0 inclusive gives at least one digit, even when the draw is 0.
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
        // For a height, a draw of 5000 gives 140 + 70 * 0.5, written as 175.0.
        std::snprintf(text, sizeof text, "%.1f", low + (high - low) * (random_.below(10000) / 1e4));
        return text;
    }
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

// The passes at a limit are what they mean to be: each text reads back as its double, the index
// is on the side of the limit that its steps say, and every step from every limit is drawn.
TEST(Sessions, LimitPassesReachBothSidesOfEveryLimit) {
  random_choices random{3012027};
  std::set<std::pair<double, int>> reached;
  for (int i = 0; i < 3000; ++i) {
    const limit_pass pass = at_a_limit(random);
    SCOPED_TRACE(pass.height_text + " cm, " + pass.weight_text + " kg");
    ASSERT_TRUE(same_number(reference::number(pass.height_text), pass.height));
    ASSERT_TRUE(same_number(reference::number(pass.weight_text), pass.weight));
    const double square = (pass.height / 100) * (pass.height / 100);
    ASSERT_EQ(pass.weight / square >= pass.limit, pass.steps >= 0) << pass.steps << " steps";
    reached.emplace(pass.limit, pass.steps);
  }
  std::set<std::pair<double, int>> every;
  for (const double limit : category_limits) {
    for (int steps = -limit_steps_below; steps < limit_steps_at_or_above; ++steps) {
      every.emplace(limit, steps);
    }
  }
  EXPECT_EQ(reached, every);
}

TEST(Sessions, MatchTheModel) {
  // Kept outside the loop so that each session draws on from the last; a new generator each time
  // would start again from the same seed.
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
