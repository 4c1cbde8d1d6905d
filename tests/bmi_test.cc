#include "bmi/bmi.h"
#include <gtest/gtest.h>
TEST(x, y) { EXPECT_EQ(bmi::format_BMI(0.125), "0.12"); }
