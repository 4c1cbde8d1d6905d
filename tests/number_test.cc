// Lines to numbers: what is accepted, with its exact value, and what is not.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "number/grammar.h"
#include "number/kept_decimal.h"
#include "number/number_reader.h"
#include "tests/testing/nearest_double.h"
#include "tests/testing/number_check.h"
#include "tests/testing/parse.h"
#include "tests/testing/random.h"
#include "tests/testing/reference.h"
#include "tests/testing/run_bmi.h"  // emulator
#include "unicode/utf8_decoder.h"

namespace bmi {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

using harness::number_is;
using harness::parse_number;
using harness::parse_short_decimal;
using harness::scan;

// A scanner, the digits it keeps and its decoder stand before a line's first byte as they are
// made, and so does a reader copied before its scanner began.
TEST(NumberParts, BeginBeforeTheFirstByte) {
  EXPECT_EQ(number_scanner{}.finish(), std::nullopt);  // an empty line is no number
  EXPECT_TRUE(number_is(to_double(kept_decimal{}), 0));
  EXPECT_FALSE(utf8_decoder{}.in_character());
  number_reader fresh;  // not const: as the dialogue makes one, without an initializer
  number_reader copy = fresh;
  copy.feed("+1.8e2");
  EXPECT_TRUE(number_is(copy.finish(), 180));
}

// The comparison that every conversion test rests on: bit for bit, but any NaN is a NaN.
TEST(SameNumber, TellsZerosApartAndTakesAnyNaN) {
  EXPECT_FALSE(harness::same_number(0.0, -0.0));
  EXPECT_FALSE(harness::same_number(1.0, std::nextafter(1.0, 2.0)));
  EXPECT_TRUE(harness::same_number(-0.0, -0.0));
  EXPECT_TRUE(harness::same_number(std::nan(""), -std::nan("")));
  EXPECT_FALSE(harness::same_number(std::nan(""), 0.0));
  EXPECT_FALSE(harness::same_number(std::nullopt, 0.0));
  EXPECT_TRUE(harness::same_number(std::nullopt, std::nullopt));
}

TEST(ParseNumber, Accepts) {
  const std::pair<std::string, double> cases[] = {
      // Signs, points, exponents.
      {"180", 180},
      {"+180", 180},
      {"-180", -180},
      {"-0", -0.0},
      {"180.", 180},
      {".5", 0.5},
      {"-.5", -0.5},
      {"1.5e2", 150},
      {"1.5E+2", 150},
      {"15e-1", 1.5},
      {"0.1", 0.1},
      {"1e0", 1},
      {"007", 7},
      // White space around the number.
      {"  180  ", 180},
      {"\t180", 180},
      {" \t\v\f\r180\r\n", 180},
      // Single underscores between digits.
      {"1_80", 180},
      {"1_000_000.000_1", 1000000.0001},
      {"1_0e1_0", 1e11},
      // Words, in any case.
      {"inf", inf},
      {"-Inf", -inf},
      {"+INFINITY", inf},
      {"iNfInItY", inf},
      // Out of range: an infinity or a zero, with its sign.
      {"1e309", inf},
      {"-1e309", -inf},
      {"1e99999999999999999999999", inf},
      {"1e-400", 0},
      {"-1e-400", -0.0},
      {"0.000000000000000000001e-99999999999999999999999", 0},
      {"1" + std::string(400, '0'), inf},
      {"0." + std::string(400, '0') + "1", 0},
      {"0." + std::string(400, '0') + "1e400", 0.1},
      // Exponents about 2^63 and 2^64, where a counter that wraps would come back small.
      {"1e9223372036854775807", inf},
      {"1e9223372036854775808", inf},
      {"1e18446744073709551615", inf},
      {"1e18446744073709551616", inf},
      {"1e18446744073709551617", inf},
      {"-1e+18446744073709551617", -inf},
      {"1e-9223372036854775808", 0},
      {"1e-18446744073709551617", 0},
      {"-1e-18446744073709551617", -0.0},
      {"1e1_8446_7440_7370_9551_617", inf},
      {"1e" + std::string(400, '9'), inf},
      {"1e-" + std::string(400, '9'), 0},
      // ... and with the point far from the first digit, to make up for some of it.
      {"0.00000000000000000001e9223372036854775807", inf},
      {"100000000000000000000e-9223372036854775808", 0},
      {"0." + std::string(300, '0') + "1e-18446744073709551616", 0},
      {std::string(300, '1') + "e-18446744073709551616", 0},
      // Subnormals, correctly rounded.
      {"4.9406564584124654e-324", 0x1p-1074},
      {"3e-324", 0x1p-1074},
      {"2.4703282292062328e-324", 0x1p-1074},  // just above half the smallest
      {"2.4703282292062327e-324", 0},          // just below
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"1.7976931348623158e308", std::numeric_limits<double>::max()},
      // Many digits still give the nearest double: just above and at the midpoint of 1 and 1+2^-52.
      {"1.00000000000000011102230246251565404236316680908203125", 1},  // a tie: to even
      {"1.000000000000000111022302462515654042363166809082031250000000000000000001",
       0x1.0000000000001p0},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(std::string_view{text}.substr(0, 100));
    EXPECT_TRUE(number_is(parse_number(text), value));
  }
  EXPECT_TRUE(std::isnan(parse_number("nan").value_or(0)));
  EXPECT_TRUE(std::isnan(parse_number("-NaN").value_or(0)));
}

// Hard cases whose doubles were worked out in exact rational arithmetic, each written as its
// significand and power of two: nothing here comes from a conversion library.
TEST(ParseNumber, HardCasesToTheLastBit) {
  // 2^1024 - 2^970, halfway between the largest double and 2^1024, exactly.
  const std::string halfway_to_overflow =
      "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017"
      "977587207096330286416692887910946555547851940402630657488671505820681908902000708383676273"
      "854845817711531764475730270069855571366959622842914819860834936475292719074168444365510704"
      "342711559699508093042880177904174497792";
  // (2^53 - 1) * 2^-1075, halfway between the largest subnormal and 2^-1022: the longest
  // midpoint, 768 significant digits, each of which decides the tie.
  const std::string halfway_below_normal =
      "2.22507385850720113605740979670913197593481954635164564802342610972482222202107694551652"
      "9523908135087914149158913039621106870086438694594645527657207407820621743379988141063267"
      "3292535522868813721490129811224514518898490572223072852551331557550159143974763979834118"
      "0199932396254828901710708185069063066665599493827577257201576306269066333264756530000924"
      "5888316433037779791869612049497390377829704905051080609940730262937128958950003583799967"
      "2072543043602840788957717961509455167482434710307026091446215722898802581825451803257070"
      "1886087211312807951223342628836862232150377566662250398253433597456888442390026549819838"
      "5487948292206894721689831099698365846814022854243330660339850886445804001034933970427567"
      "18644338377048603786162277173854562306587467901408672332763671875e-308";
  // Ties between subnormals, 753 and 767 digits: 7 * 2^-1075, between 3 and 4 times the
  // smallest, and (2 * 1234567890123456 + 1) * 2^-1075.
  const std::string halfway_above_three =
      "1.72922976044436290461799077503877480327770930915013667548954988875236427544573063152854"
      "9427265725973329287976434060012058243298486245789287395711786037736573442052496166089915"
      "8474603600874714373629105152261994955575306750223559320374774453555936568904560936529901"
      "1100384889325944183497956909859330494840368865463846108718726180845057022359365256909790"
      "5403946180453984998396761962931781457971635836650017541551543730557743335140425471812342"
      "7271520678265938374876220961662793956636675022913511776323340127104288210371040271594334"
      "1357741979706141523676674388365577173157453675612962967237130706439483677645629043720115"
      "4793981192919696026711885507863251958358537834543086406759647782683479407471995922981597"
      "73496864059783018063853887724690139293670654296875e-323";
  const std::string halfway_even_subnormal =
      "6.09957581968710636419658176032301672910371762094770413713097763338376203396905924413181"
      "3099689886133081618373985412669379290045707066205375691230799703167411323293179257575631"
      "2885873665932909080158129044240461313501380488454970046439697593109439854776491113734599"
      "6073987966762654571336896884588483894485081463696155315899216290556211096483949054980962"
      "8703903626386107951970174852467192833673867463621348812581884457988456774278514195692521"
      "0682222130734556831306582699404893142009183147890147303291371271671815274947148179002618"
      "1807080314778760096127109151083772888355477429577580933752558138479753153314144379650052"
      "3428368772598214863665047376817340777058821380783194644146310420533840475497186331978743"
      "1118702613137105733348737601762223903278936631977558135986328125e-309";
  const std::pair<std::string, double> cases[] = {
      // Paxson's hardest cases for 53 bits: each a hair from a halfway point, above or below.
      {"5e-20", std::ldexp(2076918743413931, -115)},
      {"67e+14", std::ldexp(408935546875, 14)},
      {"985e+15", std::ldexp(30059814453125, 15)},
      {"7693e-42", std::ldexp(5894744097940641, -179)},
      {"55895e-16", std::ldexp(6919465849585633, -90)},
      {"996622e-44", std::ldexp(7636593854644219, -179)},
      {"7038531e-32", std::ldexp(22841339, -108)},
      {"60419369e-46", std::ldexp(17246681, -151)},
      {"702990899e-20", std::ldexp(32419733, -62)},
      {"6930161142e-48", std::ldexp(19782113, -151)},
      {"25933168707e+13", std::ldexp(28791601, 53)},
      {"596428896559e+20", std::ldexp(24667721, 81)},
      {"3e-23", std::ldexp(5104235503814077, -127)},
      {"57e+18", std::ldexp(217437744140625, 18)},
      {"789e-35", std::ldexp(1441405989817603, -157)},
      {"2539e-18", std::ldexp(6437129747958949, -101)},
      {"76173e+28", std::ldexp(5285563653423253, 57)},
      {"887745e-11", std::ldexp(5240321541668891, -69)},
      {"5382571e-37", std::ldexp(6145809632460809, -153)},
      {"82381273e-35", std::ldexp(17109921, -114)},
      {"750486563e-38", std::ldexp(19951355, -121)},
      {"3752432815e-39", std::ldexp(19951355, -122)},
      {"75224575729e-45", std::ldexp(26211939, -138)},
      {"459926601011e+15", std::ldexp(24932671, 64)},
      // About the smallest normal double, 2^-1022, and the subnormals below it.
      {"2.2250738585072014e-308", std::ldexp(1, -1022)},
      {"2.2250738585072012e-308", std::ldexp(1, -1022)},
      {"2.2250738585072011e-308", std::ldexp(4503599627370495, -1074)},
      {"2.225073858507201e-308", std::ldexp(4503599627370495, -1074)},
      {"9.109876543210987e-324", std::ldexp(1, -1073)},
      {"7.4109846876186982e-324", std::ldexp(1, -1073)},
      {"4.9406564584124654e-324", std::ldexp(1, -1074)},
      {"2.4703282292062328e-324", std::ldexp(1, -1074)},
      {"2.4703282292062327e-324", 0},
      {halfway_below_normal, std::ldexp(1, -1022)},                   // to the even significand, up
      {halfway_above_three, std::ldexp(4, -1074)},                    // up to the even one
      {halfway_even_subnormal, std::ldexp(1234567890123456, -1074)},  // down to the even one
      // About the largest double: below and above its halfway point to 2^1024, and at it.
      {"1.7976931348623157e308", std::ldexp(9007199254740991, 971)},
      {"1.7976931348623158e308", std::ldexp(9007199254740991, 971)},
      {"1.7976931348623159e308", inf},
      {halfway_to_overflow.substr(0, 308) + "1", std::ldexp(9007199254740991, 971)},
      {halfway_to_overflow, inf},  // a tie, to the even significand: 2^1024
      // Ties between integers beyond 2^53, one a hair above its tie, and other classic traps.
      {"9007199254740993", std::ldexp(1, 53)},
      {"9007199254740995", std::ldexp(2251799813685249, 2)},
      {"9007199254740993.0000000000000000000000001", std::ldexp(4503599627370497, 1)},
      {"8.98846567431158e307", std::ldexp(1, 1023)},
      {"1e23", std::ldexp(2980232238769531, 25)},
      {"8.589973e9", std::ldexp(1073746625, 3)},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(std::string_view{text}.substr(0, 100));
    EXPECT_TRUE(number_is(parse_number(text), value));
    EXPECT_TRUE(number_is(reference::number(text), value));  // the reference, checked in turn
    // Its exact check mends a strtod a bit off, or as far off as mingw-w64's at a tie.
    for (const double guess :
         {std::nextafter(value, 0.0), std::nextafter(value, inf), 0x1p-1022, 0.0, inf}) {
      EXPECT_TRUE(number_is(reference::nearest_double(text, guess), value)) << guess;
    }
  }
}

TEST(ParseNumber, Rejects) {
  const std::string cases[] = {
      // Nothing, or nothing but white space.
      "",
      " ",
      "\t\r",
      // Units, words and separators.
      "abc",
      "180cm",
      "180 cm",
      "1,80",
      "1 80",
      "1.8.0",
      "one",
      // Signs.
      "+",
      "-",
      "+-1",
      "--1",
      "1-",
      "- 1",
      // Points and exponents without digits.
      ".",
      "+.",
      "e5",
      ".e5",
      "1e",
      "1e+",
      "1.5e",
      "1e5.5",
      "1e 5",
      // Underscores only between digits.
      "_1",
      "1_",
      "1__0",
      "1_.5",
      "1._5",
      "_.5",
      "1_e5",
      "1e_5",
      "1e5_",
      "_",
      // Other forms the C library would take.
      "0x10",
      "0x1p3",
      "nan(1)",
      "infin",
      "in",
      "nana",
      "infinityy",
      "1d",
      "1f",
      // Bytes that are not the grammar's, non-ASCII ones included.
      std::string{"1\00080", 4},
      std::string{"180\0", 4},
      "\uFEFF180",  // a byte-order mark
      "18\xC3\x28",
      "\xD9",     // an Arabic-Indic digit cut short
      "180\xC2",  // a no-break space cut short
      "180\xA0",  // a Latin-1 no-break space is not white space here
      std::string{"\xA0"} + "180",
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parse_number(text), std::nullopt);
  }
}

// For every state of the grammar that the tables reach, the shortest text that reaches it, found
// by walking the transitions from the start with one byte of each class: a new state or a new
// path is tested without a new line here.
std::vector<std::string> shortest_text_of_each_state() {
  constexpr auto states = static_cast<std::size_t>(scan_state::count);
  constexpr auto classes = static_cast<std::size_t>(byte_class::count);
  std::array<char, classes> example{};
  for (int byte = 255; byte >= 0; --byte) {
    example[static_cast<std::size_t>(byte_classes[static_cast<std::size_t>(byte)])] =
        static_cast<char>(byte);
  }
  std::array<std::optional<std::string>, states> text;
  text[static_cast<std::size_t>(scan_state::before)] = "";
  std::vector<scan_state> queue{scan_state::before};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const scan_state from = queue[next];
    for (std::size_t cls = 0; cls < classes; ++cls) {
      const scan_step step = step_after(from, static_cast<byte_class>(cls));
      auto& reached = text[static_cast<std::size_t>(step.next)];
      if (step.action == scan_action::refuse || reached) continue;
      reached = *text[static_cast<std::size_t>(from)] + example[cls];
      queue.push_back(step.next);
    }
  }
  std::vector<std::string> texts;
  for (const auto& t : text) {
    if (t) texts.push_back(*t);
  }
  return texts;
}

TEST(Grammar, TheWalkReachesEveryStateThatAByteCanReach) {
  // All but the two that only the long way enters, beyond ASCII and rejected.
  EXPECT_EQ(shortest_text_of_each_state().size(), static_cast<std::size_t>(scan_state::count) - 2);
}

// After the shortest text of every state: every byte, and characters beyond ASCII (a digit of
// another script, a four-byte digit, a no-break space, a zero-width space, a broken lead byte,
// the Arabic point),
// alone and followed by a digit or a blank. Fed whole, in two pieces at the state's end, and a
// byte at a time, the line gives what the reference gives, and the short form the same or
// nothing.
TEST(Grammar, EveryByteAfterEveryStateAsTheReferenceHasIt) {
  std::vector<std::string> nexts;
  nexts.reserve(256 + 6);
  for (int byte = 0; byte < 256; ++byte) nexts.emplace_back(1, static_cast<char>(byte));
  for (const char* beyond_ascii :
       {"\xD9\xA1", "\xF0\x9E\xA5\x91", "\xC2\xA0", "\xE2\x80\x8B", "\xC3\x28", "\xD9\xAB"}) {
    nexts.emplace_back(beyond_ascii);
  }
  const std::string_view afters[] = {"", "5", " ", "\xD9\xA5"};
  for (const std::string& state : shortest_text_of_each_state()) {
    for (const std::string& next : nexts) {
      for (const auto after : afters) {
        const std::string text = state + next + std::string{after};
        const std::string_view whole = text;
        SCOPED_TRACE(testing::PrintToString(text));
        const auto expected = reference::number(text);
        ASSERT_TRUE(number_is(scan(text), expected));
        number_reader split;
        split.feed(whole.substr(0, state.size()));
        split.feed(whole.substr(state.size()));
        ASSERT_TRUE(number_is(split.finish(), expected)) << "in two pieces";
        number_reader bytewise;
        for (const char c : text) bytewise.feed({&c, 1});
        ASSERT_TRUE(number_is(bytewise.finish(), expected)) << "a byte at a time";
        const auto short_form = parse_short_decimal(text);
        ASSERT_TRUE(!short_form || number_is(short_form, expected));
      }
    }
  }
}

// A line that begins in the short form and goes on otherwise, cut anywhere: the scanner reads on
// from the bytes that the short form took, written again from the number they make, zeros and
// point in their places.
TEST(NumberReader, TheScannerReadsOnWhereTheShortFormGivesWay) {
  for (const std::string_view start : {"", ".", "0", "007", "0.50", "00.5", ".05", "5.", "100",
                                       "12345678", "1234.567", "1234567."}) {
    for (const std::string_view rest : {"e1", "E-2", " ", "_0", "9", "x", "\xD9\xA5"}) {
      const std::string text = std::string{start} + std::string{rest};
      const std::string_view whole = text;
      for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        number_reader reader;
        reader.feed(whole.substr(0, cut));
        reader.feed(whole.substr(cut));
        EXPECT_TRUE(number_is(reader.finish(), reference::number(text)))
            << testing::PrintToString(text) << " cut at " << cut;
      }
    }
  }
}

// A line known not to be a number stays so, whatever comes after, even the start of a character
// or a piece that ends inside one: the reader wants no more, and finishes with none.
TEST(NumberReader, WantsNoMoreOnceTheLineIsNoNumber) {
  for (const std::string_view refused : {"x", "1x", "1__", "\xFF", "1\xD9\xA5", "\xD9\xA5x"}) {
    for (const std::string_view after : {"", "1", "\xC3", "\xD9", "\xD9\xA5", "\xF0\x9E\xA5"}) {
      SCOPED_TRACE(testing::PrintToString(std::string{refused} + std::string{after}));
      number_reader reader;
      reader.feed(refused);
      EXPECT_FALSE(reader.wants_more());
      reader.feed(after);
      EXPECT_FALSE(reader.wants_more());
      EXPECT_FALSE(reader.finish().has_value());
    }
  }
}

// The short form at its edges: eight bytes, and a ninth.
TEST(ParseNumber, TheShortFormGivesWayToTheScannerPastEightBytes) {
  for (const std::string text :
       {"12345678", "1234.567", "1234567.", ".1234567", "123456789", "1234.5678", "12345678."}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(number_is(parse_number(text), reference::number(text)));
    EXPECT_EQ(parse_short_decimal(text).has_value(), text.size() <= max_short_length);
  }
}

// A nonzero digit beyond the kept ones decides a tie between two doubles, wherever it stands
// and whatever follows it.
TEST(ParseNumber, ADroppedDigitCountsWhereverItStands) {
  // 1 + 2^-53, halfway between 1 and the next double, written with exactly 800 digits.
  const std::string tie = "1.00000000000000011102230246251565404236316680908203125";
  const std::string kept = tie + std::string(800 - (tie.size() - 1), '0');
  for (const std::size_t zeros_before : {0U, 1U, 2U, 17U, 1000U}) {
    for (const std::size_t zeros_after : {0U, 1U, 2U, 1000U}) {
      for (const char digit : {'1', '5', '9'}) {
        const std::string text =
            kept + std::string(zeros_before, '0') + digit + std::string(zeros_after, '0') + "e0";
        SCOPED_TRACE(testing::Message()
                     << zeros_before << " zeros, " << digit << ", " << zeros_after << " zeros");
        EXPECT_TRUE(number_is(parse_number(text), 0x1.0000000000001p0));
      }
    }
    // Without it, the tie goes to the even one.
    EXPECT_TRUE(number_is(parse_number(kept + std::string(zeros_before, '0')), 1));
  }
}

// Every text of the usual form, up to eight bytes: up to seven digits with the point at any
// place or none, and eight digits; about 199 million. The short reader takes each and gives
// what the C library's strtod gives. Under an emulator, every 997th number of digits.
TEST(ParseShortDecimal, TakesEveryFormOfUpToEightBytesAsStrtodReadsIt) {
  const int stride = harness::emulator().empty() ? 1 : 997;
  std::array<char, max_short_length + 1> text{};  // and strtod's terminator
  for (int count = 1; count <= static_cast<int>(max_short_length); ++count) {
    int limit = 1;
    for (int i = 0; i < count; ++i) limit *= 10;
    const int last_point = count < static_cast<int>(max_short_length) ? count : -1;
    for (int digits = 0; digits < limit; digits += stride) {
      for (int point = -1; point <= last_point; ++point) {  // -1: no point
        std::size_t size = 0;
        for (int i = 0, rest = digits, power = limit / 10; i < count; ++i, power /= 10) {
          if (i == point) text[size++] = '.';
          text[size++] = static_cast<char>('0' + rest / power);
          rest %= power;
        }
        if (point == count) text[size++] = '.';
        text[size] = '\0';
        const std::string_view line{text.data(), size};
        char* end = nullptr;
        const double expected = std::strtod(text.data(), &end);
        const auto value = parse_short_decimal(line);
        if (end != text.data() + size || !number_is(value, expected)) {
          FAIL() << line << ": " << testing::PrintToString(value) << " instead of " << expected;
        }
      }
    }
  }
}

// The exact decimal value of (2m + 1) * 2^(exponent - 1), halfway between m * 2^exponent and
// the next double up when m is a double's integer significand: digits and a power of ten.
std::string exact_midpoint(std::uint64_t m, int exponent) {
  // A big integer in base 10^9, least significant limb first, times small factors.
  constexpr std::uint64_t base = 1'000'000'000;
  std::vector<std::uint64_t> limbs{(2 * m + 1) % base, (2 * m + 1) / base};
  const auto times = [&](std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs) {
      const std::uint64_t product = limb * factor + carry;
      limb = product % base;
      carry = product / base;
    }
    if (carry > 0) limbs.push_back(carry);
  };
  // 2^k, or 5^k with the point k places left: 10^-k * 5^k = 2^-k.
  const int power = exponent - 1;
  constexpr int most_at_once = 12;  // 5^12 * 10^9 stays below 2^64
  for (int k = power < 0 ? -power : power; k > 0; k -= most_at_once) {
    std::uint64_t factor = 1;
    for (int i = 0; i < std::min(k, most_at_once); ++i) factor *= power < 0 ? 5 : 2;
    times(factor);
  }
  while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();
  std::string digits = std::to_string(limbs.back());
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
    const std::string part = std::to_string(*limb);
    digits += std::string(9 - part.size(), '0') + part;
  }
  return power < 0 ? digits + "e-" + std::to_string(-power) : digits;
}

TEST(ExactMidpoint, IsHalfwayBetweenTwoDoubles) {
  EXPECT_EQ(exact_midpoint(1, 0), "15e-1");
  EXPECT_EQ(exact_midpoint(1, 2), "6");
  // Between 1 and the next double, as ParseNumber.Accepts writes it.
  EXPECT_EQ(exact_midpoint(std::uint64_t{1} << 52, -52),
            "100000000000000011102230246251565404236316680908203125e-53");
  // Ties go to the even one: below the largest double, and about the smallest ones.
  EXPECT_TRUE(number_is(parse_number(exact_midpoint((std::uint64_t{1} << 53) - 2, 971)),
                        std::nextafter(std::numeric_limits<double>::max(), 0.0)));
  EXPECT_TRUE(number_is(parse_number(exact_midpoint(0, -1074)), 0));
  EXPECT_TRUE(number_is(parse_number(exact_midpoint(1, -1074)), 0x1p-1073));
}

// Random texts in and around the grammar, checked against the reference.
class text_generator {
 public:
  std::string number() {
    std::string text = random_.pick({"", " ", "\t", " \t"}) + random_.pick({"", "+", "-"});
    switch (random_.below(8)) {
      case 0:
        return text + random_.pick({"inf", "INF", "Infinity", "nan", "NaN", "inFINity"});
      case 1:
        return text + midpoint();
      default:
        break;
    }
    const int shape = random_.below(3);  // digits, digits and point, point and digits
    if (shape != 2) text += digits(1 + random_.below(random_.below(4) == 0 ? 800 : 20));
    if (shape != 0) {
      text.append(".").append(
          digits(random_.below(4) == 0 ? 1 + random_.below(400) : random_.below(20)));
    }
    if (random_.below(2)) {
      text.append(random_.pick({"e", "E"}))
          .append(random_.pick({"", "+", "-"}))
          .append(digits(1 + random_.below(3)));
    }
    return text.append(random_.pick({"", " ", "\r", " \n"}));
  }

  // Short strings of the grammar's own characters, mostly malformed.
  std::string scramble() {
    static constexpr std::string_view alphabet = "0123456789+-._eEinfatyINFATY \t";
    std::string text;
    for (int n = random_.below(8); n > 0; --n) {
      text += alphabet[static_cast<std::size_t>(random_.below(alphabet.size()))];
    }
    return text;
  }

 private:
  std::string digits(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      if (i > 0 && random_.below(10) == 0) text += '_';
      text += static_cast<char>('0' + random_.below(10));
    }
    return text;
  }
  // The exact decimal halfway between a finite double and the next one up, or a digit off it,
  // drawn evenly over every binade, subnormals included.
  std::string midpoint() {
    constexpr std::uint64_t below_largest = 0x7fefffffffffffff;  // the next one up is finite
    const std::uint64_t bits = random_.bits() % below_largest;
    const auto field = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = field == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    std::string decimal = exact_midpoint(m, (field == 0 ? 1 : field) - 1075);
    const auto e = std::min(decimal.find('e'), decimal.size());
    if (random_.below(3) == 0) decimal.insert(e, random_.below(2) ? "0000001" : "0");
    if (random_.below(3) == 0) decimal[e - 1] = static_cast<char>('0' + random_.below(10));
    return decimal;
  }

  harness::random_choices random_{20261215};
};

TEST(ParseNumber, MatchesTheReferenceOnRandomTexts) {
  text_generator generate;
  for (int i = 0; i < 30000; ++i) {
    const std::string text = i % 3 ? generate.number() : generate.scramble();
    ASSERT_TRUE(number_is(parse_number(text), reference::number(text))) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace bmi
