// The arithmetic, categories, number format and report lines.
#include "bmi/bmi.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/testing/reference.h"

namespace bmi {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The report as the lines in the order they are written.
std::vector<std::string> lines_of(const report_t& report) {
  std::vector<std::string> lines;
  if (report.error_line) lines.emplace_back(*report.error_line);
  std::string result;
  for (const auto piece : report.result_line()) result += piece;
  lines.push_back(result);
  return lines;
}

struct pass_case {
  double height;
  double weight;
  std::vector<std::string> lines;
};

TEST(ReportOfAPass, FromHeightAndWeight) {
  const pass_case cases[] = {
      {200, 36, {"Your BMI is 9.00 which is considered as under weight"}},
      // Each limit belongs to the higher category.
      {100, 18.5, {"Your BMI is 18.50 which is considered as Normal"}},
      {100, 24.9, {"Your BMI is 24.90 which is considered as Normal"}},
      {200, 100, {"Your BMI is 25.00 which is considered as over weight"}},
      {100, 29.9, {"Your BMI is 29.90 which is considered as over weight"}},
      {100, 30, {"Your BMI is 30.00 which is considered as obese"}},
      // The last bit decides: just below 25 and just below 30, though written as the limit.
      {160, 64, {"Your BMI is 25.00 which is considered as Normal"}},
      {160, 76.8, {"Your BMI is 30.00 which is considered as over weight"}},
      // No range is checked.
      {-180, 75, {"Your BMI is 23.15 which is considered as Normal"}},
      {180, 75, {"Your BMI is 23.15 which is considered as Normal"}},
      {180, -75, {"Your BMI is -23.15 which is considered as under weight"}},
      {180, 0, {"Your BMI is 0.00 which is considered as under weight"}},
      {180, -0.0, {"Your BMI is -0.00 which is considered as under weight"}},
      {180, inf, {"Your BMI is inf which is considered as obese"}},
      {180, -inf, {"Your BMI is -inf which is considered as under weight"}},
      {inf, 75, {"Your BMI is 0.00 which is considered as under weight"}},
      {1e-150, 1e300, {"Your BMI is inf which is considered as obese"}},
      // Not-a-number has no category.
      {inf, inf, {"ERROR, Please, try again", "Your BMI is nan which is considered as None"}},
      {nan, 75, {"ERROR, Please, try again", "Your BMI is nan which is considered as None"}},
      {180, nan, {"ERROR, Please, try again", "Your BMI is nan which is considered as None"}},
      {180, -nan, {"ERROR, Please, try again", "Your BMI is nan which is considered as None"}},
  };
  for (const auto& [height, weight, lines] : cases) {
    SCOPED_TRACE(testing::Message() << height << " cm, " << weight << " kg");
    const double BMI = compute_BMI(height, weight);
    EXPECT_EQ(lines_of(report_lines(BMI, categorize_BMI(BMI))), lines);
  }
}

TEST(ReportOfAPass, TheLongestLineIsWhole) {
  const double lowest = std::numeric_limits<double>::lowest();
  EXPECT_EQ(lines_of(report_lines(lowest, categorize_BMI(lowest))),
            std::vector<std::string>{"Your BMI is " + std::string{format_BMI(lowest)} +
                                     " which is considered as under weight"});
  EXPECT_EQ(std::string_view{format_BMI(lowest)}.size(), 313);
}

TEST(ComputeBMI, FollowsTheStepsToTheLastBit) {
  // Other arrangements of the formula give other bits for these.
  EXPECT_EQ(compute_BMI(160, 64), 0x1.8ffffffffffffp+4);    // 1 ulp below 25
  EXPECT_EQ(compute_BMI(160, 76.8), 0x1.dfffffffffffep+4);  // 2 ulps below 30
  EXPECT_EQ(compute_BMI(200, 100), 25.0);
}

// What the arithmetic owes to the signs, to the last bit: a height's sign changes nothing, a
// weight's sign is the index's, and no weight is nothing.
TEST(ComputeBMI, TheSignsAsTheArithmeticHasThem) {
  std::mt19937_64 random{12345};
  std::uniform_real_distribution<double> heights{50, 250}, weights{2, 300};
  for (int i = 0; i < 10000; ++i) {
    const double height = heights(random), weight = weights(random);
    const double BMI = compute_BMI(height, weight);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(compute_BMI(-height, weight)),
              std::bit_cast<std::uint64_t>(BMI));
    ASSERT_EQ(std::bit_cast<std::uint64_t>(compute_BMI(height, -weight)),
              std::bit_cast<std::uint64_t>(-BMI));
    ASSERT_EQ(std::bit_cast<std::uint64_t>(compute_BMI(height, 0.0)), 0U);
  }
}

TEST(ComputeBMI, FailsWhenTheSquaredHeightIsZero) {
  // 1e-161 cm is 1e-163 m, whose square underflows to zero; 1e-159 cm does not.
  for (const double height : {0.0, -0.0, 1e-161, -1e-161, 4.9e-324}) {
    for (const double weight : {75.0, 0.0, inf, nan}) {
      SCOPED_TRACE(testing::Message() << height << " cm, " << weight << " kg");
      try {
        compute_BMI(height, weight);
        ADD_FAILURE() << "no failure";
      } catch (const failure& f) {
        EXPECT_EQ(f.kind(), failure_kind::division_by_zero);
      }
    }
  }
  EXPECT_EQ(compute_BMI(1e-159, 0), 0);
}

TEST(CategorizeBMI, LimitsBelongToTheHigherCategory) {
  const std::pair<double, BMI_t> cases[] = {
      {-inf, "under weight"},
      {-0.0, "under weight"},
      {std::nextafter(18.5, 0.0), "under weight"},
      {18.5, "Normal"},
      {std::nextafter(25.0, 0.0), "Normal"},
      {25, "over weight"},
      {std::nextafter(30.0, 0.0), "over weight"},
      {30, "obese"},
      {inf, "obese"},
      {nan, std::nullopt},
      {-nan, std::nullopt},
  };
  for (const auto& [BMI, category] : cases) {
    SCOPED_TRACE(BMI);
    EXPECT_EQ(categorize_BMI(BMI), category);
  }
}

TEST(FormatBMI, TwoDecimalsFromTheExactValue) {
  const std::pair<double, std::string> cases[] = {
      {9, "9.00"},
      {0.005, "0.01"},  // stored a little above one half-hundredth
      {0.015, "0.01"},  // stored a little below
      {2.675, "2.67"},  // stored a little below
      {0.125, "0.12"},  // exact ties go to the even digit
      {0.375, "0.38"},
      {4503599627370495.5, "4503599627370495.50"},  // 2^52 - 1/2, and around 2^52
      {4503599627370496.0, "4503599627370496.00"},
      {0x1p-11, "0.00"},
      {0.004999999999999999, "0.00"},
      {0.005000000000000001, "0.01"},
      {-0.0, "-0.00"},  // every negative has its sign
      {-0.001, "-0.00"},
      {-23.15, "-23.15"},
      {4.9e-324, "0.00"},
      {1e21, "1000000000000000000000.00"},  // never exponent notation
      {std::numeric_limits<double>::max(),
       "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
       "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
       "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
       "168738177180919299881250404026184124858368.00"},
      {inf, "inf"},
      {-inf, "-inf"},
      {nan, "nan"},
      {-nan, "nan"},
  };
  for (const auto& [BMI, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(std::string_view{format_BMI(BMI)}, text);
  }
}

TEST(FormatBMI, MatchesPrintfOnRandomDoubles) {
  std::mt19937_64 random{2026};
  std::uniform_real_distribution<double> everyday{-100, 100};
  const auto odd_eighths = [&] {  // the only exact ties between two hundredths
    return static_cast<double>(random() >> (8 + random() % 56) | 1) / 8;
  };
  for (int i = 0; i < 300000; ++i) {
    const double BMI = i % 3 == 0   ? everyday(random)
                       : i % 3 == 1 ? odd_eighths()
                                    : std::bit_cast<double>(random());
    ASSERT_EQ(std::string_view{format_BMI(BMI)}, reference::two_decimals(BMI))
        << std::hexfloat << BMI;
  }
}

}  // namespace
}  // namespace bmi
