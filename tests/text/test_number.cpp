/*
 * Holds number reading and number writing to tables of expected results, then checks them
 * together. Reading yields either an exact double or no value, and a text must be a number as a
 * whole apart from surrounding white space. Writing is compared as text, which also makes NaN
 * comparable. The last two tests run texts through both directions and compare the writer with
 * printf over thousands of values.
 */
#include "text/number.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace routespeak::text {
namespace {

using namespace std::string_literals;

struct ParseCase {
    // A std::string, not a char pointer, so that a case can contain a zero byte.
    std::string text;
    std::optional<double> expected;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, Reads) {
    const ParseCase& c = GetParam();
    // Compares the doubles exactly, and keeps a text that reads as 0 apart from one that is no
    // number.
    EXPECT_EQ(parse_number(c.text), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Valid, ParseNumberTest,
    ::testing::Values(ParseCase{"12", 12.0}, ParseCase{" 12 ", 12.0},
                      ParseCase{"\t-3.5\n", -3.5}, ParseCase{"+4", 4.0},
                      ParseCase{"0.25", 0.25}, ParseCase{".5", 0.5}, ParseCase{"5.", 5.0},
                      ParseCase{"007", 7.0}, ParseCase{"1e3", 1000.0},
                      ParseCase{"1.5E-2", 0.015}, ParseCase{"2e+2", 200.0},
                      ParseCase{"0x1A", 26.0}, ParseCase{"0X1a", 26.0},
                      ParseCase{"-0x10", -16.0}, ParseCase{"\v\f0.1\r", 0.1},
                      ParseCase{"1e-400", 0.0},  // too small: zero
                      ParseCase{"0.000e999999", 0.0}));

// Too large is an error although too small reads as zero: 300 hexadecimal F digits are about 10 to
// the 361st, far beyond the range of a double. The s suffix keeps the zero byte in "1\0", and the
// no-break space literal is split so that the digit 1 does not join the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Invalid, ParseNumberTest,
    ::testing::Values(ParseCase{"", std::nullopt}, ParseCase{"  ", std::nullopt},
                      ParseCase{"1,5", std::nullopt}, ParseCase{"12abc", std::nullopt},
                      ParseCase{"inf", std::nullopt}, ParseCase{"nan", std::nullopt},
                      ParseCase{"-", std::nullopt}, ParseCase{".", std::nullopt},
                      ParseCase{"e5", std::nullopt}, ParseCase{"1e", std::nullopt},
                      ParseCase{"1e+", std::nullopt}, ParseCase{"0x", std::nullopt},
                      ParseCase{"0x1.8", std::nullopt}, ParseCase{"0x1g", std::nullopt},
                      ParseCase{"1 2", std::nullopt}, ParseCase{"--1", std::nullopt},
                      ParseCase{"+-1", std::nullopt}, ParseCase{"- 1", std::nullopt},
                      ParseCase{"1e400", std::nullopt},
                      ParseCase{"0x" + std::string(300, 'F'), std::nullopt},
                      ParseCase{"1\0"s, std::nullopt},
                      ParseCase{"\xC2\xA0" "1", std::nullopt},  // no-break space is no blank
                      ParseCase{"\xEF\xBC\x91", std::nullopt}));  // full-width digit one

struct FormatCase {
    double value;
    std::string expected;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, Writes) {
    EXPECT_EQ(format_number(GetParam().value), GetParam().expected);
}

// Fractions get at most 14 significant digits, which turns 0.1 + 0.2 into "0.3". Whole numbers are
// written in full up to 15 digits, and 1e15 is the first here to take an exponent. Negative zero
// loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Format, FormatNumberTest,
    ::testing::Values(FormatCase{12, "12"}, FormatCase{-3, "-3"}, FormatCase{0, "0"},
                      FormatCase{-0.0, "0"}, FormatCase{0.5, "0.5"}, FormatCase{1.25, "1.25"},
                      FormatCase{0.1 + 0.2, "0.3"}, FormatCase{2.0 / 3.0, "0.66666666666667"},
                      FormatCase{123456.789, "123456.789"},
                      FormatCase{999999999999999.0, "999999999999999"},
                      FormatCase{-999999999999999.0, "-999999999999999"},
                      FormatCase{1e15, "1e+15"}, FormatCase{1e-5, "1e-05"},
                      FormatCase{HUGE_VAL, "inf"}, FormatCase{-HUGE_VAL, "-inf"},
                      FormatCase{std::nan(""), "nan"}));

TEST(NumberRoundTrip, DistancesSurviveReadAndWrite) {
    // Each text is already in the form the writer gives; "0.50" would come back as "0.5" and fail.
    for (const char* text : {"25", "0.5", "1.25", "0.75", "1000", "9.5", "-2"}) {
        const auto value = parse_number(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(format_number(*value), text);
    }
}

// Hundredths are written without the general conversion: the same text as
// printf's "%.14g" for every one of them, near the limits included.
TEST(FormatNumber, WritesHundredthsAsPrintfDoes) {
    const auto printf_text = [](double value) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14g", value);
        return std::string(buf);
    };
    std::vector<double> values;
    for (int k = -2000; k <= 2000; ++k) values.push_back(k / 100.0);
    // Just below 1e12, twelve digits and two decimals fill the 14 places exactly. From 1e12 on,
    // one decimal is left: 1e12 + 0.37 must give "1000000000000.4".
    for (double base : {1e6, 123456789.0, 999999999999.0, 1e12 - 1, 1e12}) {
        for (int k = 0; k < 100; ++k) values.push_back(base + k / 100.0);
    }
    // Mostly values that are not hundredths, so rounding them to two decimals would show: 2.675
    // must stay "2.675".
    for (double value : {0.1 + 0.2, 1.005, 2.675, 1e-3, 0.015, 99999999999.995}) values.push_back(value);
    for (const double value : values) {
        EXPECT_EQ(format_number(value), printf_text(value)) << value;
    }
}

}  // namespace
}  // namespace routespeak::text
