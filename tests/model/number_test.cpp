/*
 * Pins down how numbers are turned into text, read from text, rounded to 16 bits and combined, and
 * how values of several kinds act as numbers and as text. Two readers stand side by side:
 * LeadingNumber takes what it can from the start of a text and falls back to 0, while
 * SpelledNumber takes the whole text or gives nothing. The tests share no state, so their order
 * doesn't matter.
 */
#include "model/Number.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/Value.h"

using namespace vexlin;

// Single shows up to 7 significant digits and Double up to 15, so the kind decides the text: a
// third is 0.3333333 or 0.333333333333333, and the exponent form is in use at 1E+07 for Single and
// 1E+15 for Double. The sign-blank form puts a blank where a minus would stand and drops the zero
// before the point, so 0.5 becomes " .5".
TEST(NumberForms, PlainAndSignBlank) {
    struct Case {
        Number n;
        const char* plain;
        const char* signBlank;
    };
    // clang-format off
    const Case cases[] = {
        {Number::Int16(0), "0", " 0"},
        {Number::Int16(-5), "-5", "-5"},
        {Number::Int16(95), "95", " 95"},
        {Number::Single(0.5f), "0.5", " .5"},
        {Number::Single(-0.5f), "-0.5", "-.5"},
        {Number::Single(12.5f), "12.5", " 12.5"},
        {Number::Single(0.1f), "0.1", " .1"},
        {Number::Single(1.0f / 3.0f), "0.3333333", " .3333333"},
        {Number::Double(1.0 / 3.0), "0.333333333333333", " .333333333333333"},
        {Number::Single(1234567.5f), "1234568", " 1234568"},
        {Number::Single(1e7f), "1E+07", " 1E+07"},
        {Number::Single(9999999.0f), "9999999", " 9999999"},
        {Number::Single(123456.5f), "123456.5", " 123456.5"},
        {Number::Single(-0.015625f), "-0.015625", "-.015625"},
        {Number::Single(-3.25f), "-3.25", "-3.25"},
        {Number::Double(-2.5e-5), "-2.5E-05", "-2.5E-05"},
        {Number::Double(0.0001), "0.0001", " .0001"},
        {Number::Double(-0.0), "0", " 0"},
        {Number::Double(1e15), "1E+15", " 1E+15"},
        {Number::Double(123456789012345.0), "123456789012345", " 123456789012345"},
        // 15 digits of the largest double would round past the double range
        {Number::Double(1.7976931348623157e308), "1.79769313486231E+308", " 1.79769313486231E+308"},
        {Number::Double(-1.7976931348623157e308), "-1.79769313486231E+308",
         "-1.79769313486231E+308"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(PlainForm(c.n), c.plain) << c.n.value;
        EXPECT_EQ(SignBlankForm(c.n), c.signBlank) << c.n.value;
    }
}

// Blanks, tabs and line breaks are skipped even between digits, so "1\n0" is 10. D works as an
// exponent letter like E. Hex and octal take their sign by value, not by digit count: &H0FFFF fits
// 16 bits and gives -1, &H10000 doesn't and gives 65536, and &HFFFFFFFF gives -1 as 32 bits.
TEST(NumberText, LeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // clang-format off
    const Case cases[] = {
        {"", 0},          {"abc", 0},         {"12abc", 12},     {"  1 2 ", 12},
        {"\t-3.5x", -3.5}, {"1\n0", 10},       {"+7", 7},         {".5", 0.5},
        {"1e3", 1000},     {"1E+2z", 100},     {"2d2", 200},      {"1e", 1},
        {"-", 0},          {".", 0},           {"1.2.3", 1.2},    {"&H10", 16},
        {"&hFF", 255},     {"&HFFFF", -1},     {"&H10000", 65536}, {"&O17", 15},
        {"&o777", 511},    {"&Hz", 0},         {"&", 0},          {"12,5", 12},
        {"0&H10", 0},      {"-007.5", -7.5},   {"00", 0},         {"0e5", 0},
        {"&H0FFFF", -1},   {"&H8000", -32768}, {"&O177777", -1},  {"&HFFFFFFFF", -1},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
    // Too large a number gives infinity here, while SpelledNumber gives nothing for the same text.
    EXPECT_TRUE(std::isinf(LeadingNumber("1e999")));
    EXPECT_EQ(LeadingNumber(std::string(5000, '0') + "255"), 255);
    EXPECT_EQ(LeadingNumber("1e-999"), 0);
}

// Range can be judged only once digits and exponent are put together: "0.", 5000 zeros and a 1
// make 10^-5001, which e5003 brings back to 100. The results are compared exactly, since the
// halfway rows differ in the last bit.
TEST(NumberText, LeadingNumberReadsTheWholeFieldHoweverLong) {
    const std::string zeros(5000, '0');
    const double inf = INFINITY;
    const struct {
        // A std::string, because many rows are joined from pieces and a pointer into such a
        // temporary would dangle.
        std::string text;
        double value;
    } cases[] = {
        {"0." + zeros + "1e5003", 100},
        {"&H" + zeros + "F", 15},
        {"&O" + zeros + "17", 15},
        {"1e" + zeros + "3", 1000},
        {"1e-" + zeros + "3", 0.001},
        {"-" + zeros + "1.5", -1.5},
        {"1" + zeros + "e-4999", 10},
        {"1" + zeros + "e-10", inf},
        {"0." + std::string(400, '0') + "1", 0},
        {"1e9" + zeros, inf},
        {"-1e999", -inf},
        {std::string(3000, ' ') + "7", 7},
        {"0-5", 0},
        // 2^53 + 1 lies halfway between two doubles: ties go to the even one, and any nonzero
        // digit however far behind goes up.
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740993." + zeros, 9007199254740992.0},
        {"9007199254740993." + zeros + "1", 9007199254740994.0},
        {"0.1000000000000000055511151231257827021181583404541015625", 0.1},
        {"2.4703282292062327e-324", 0},
        {"2.4703282292062328e-324", 4.9406564584124654e-324},
        {"1.7976931348623158e308", 1.7976931348623157e308},
        {"1.7976931348623159e308", inf},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text.substr(0, 40);
}

// Spaces around the number are the one extra allowed; a tab, a line break, an &H prefix or a D
// exponent gives nothing. Too large a number also gives nothing, but too small a one gives 0.
TEST(NumberText, SpelledNumber) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // clang-format off
    const Case cases[] = {
        {"12", 12},      {" 120 ", 120},  {"-2.50", -2.5},    {"+3", 3},
        {".5", 0.5},     {"5.", 5},        {"1e3", 1000},      {"1.5E-2", 0.015},
        {"\t7\t", {}},   {"", {}},         {"   ", {}},        {"12abc", {}},
        {"abc", {}},     {"1 2", {}},      {"1e", {}},         {"&H10", {}},
        {"-", {}},       {".", {}},        {"1e999", {}},      {"1,5", {}},
        {" 5 ", 5},      {"\t5", {}},      {"5\t", {}},        {"\n5", {}},
        {"5\n", {}},     {"0", 0},         {"1e+", {}},        {"2D2", {}},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(SpelledNumber(c.text), c.value) << c.text;
    const std::string zeros(5000, '0');
    EXPECT_EQ(SpelledNumber(" 0." + zeros + "1e5003 "), 100);
    EXPECT_EQ(SpelledNumber("0." + std::string(400, '0') + "1"), 0);
    EXPECT_EQ(SpelledNumber("1" + std::string(400, '0') + "e-10"), std::nullopt);
}

// The range applies to the rounded value: 32767.5 goes to the even 32768 and gives nothing, while
// -32768.5 goes to the even -32768 and is kept.
TEST(NumberText, RoundTo16HalfToEven) {
    struct Case {
        double v;
        std::optional<std::int16_t> r;
    };
    // clang-format off
    const Case cases[] = {
        {2.5, 2},        {3.5, 4},          {-2.5, -2},     {0.5, 0},      {1.5, 2},
        {32767, 32767},  {32767.4, 32767},  {32767.5, {}},  {-32768, -32768},
        {-32768.5, -32768}, {-32768.6, {}}, {40000, {}},    {INFINITY, {}}, {NAN, {}},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(RoundTo16(c.v), c.r) << c.v;
}

// Int16 with Single gives Single, and Single with Double gives Double. Two Int16 operands stay
// within 16 bits in Add and Sub, so 32767 + 1 gives no result instead of wrapping or widening;
// with a Single on one side the same sum gives 32768.
TEST(NumberArithmetic, KindsPromoteAndSixteenBitSumsFail) {
    auto r = Sub(Number::Int16(10), Number::Single(0.5f));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind, NumKind::Single);
    EXPECT_EQ(PlainForm(*r), "9.5");

    auto d = Sub(Number::Double(10.5), Number::Single(10));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kind, NumKind::Double);
    EXPECT_EQ(SignBlankForm(*d), " .5");

    EXPECT_FALSE(Add(Number::Int16(32767), Number::Int16(1)));
    EXPECT_FALSE(Sub(Number::Int16(-32768), Number::Int16(1)));
    auto wide = Add(Number::Int16(32767), Number::Single(1));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->value, 32768);
    EXPECT_FALSE(Div(Number::Single(1), Number::Int16(0)));
    EXPECT_EQ(Div(Number::Int16(3), Number::Int16(2))->kind, NumKind::Single);
}

// No value and empty text differ as numbers: the first is Int16 0, the second has no number at
// all.
TEST(ValueKinds, NoValueActsAsZeroAndEmptyText) {
    Value none;
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.ToNumber(), Number::Int16(0));
    EXPECT_EQ(none.ToText(), "");

    // Text gives a Double even when it spells a whole number.
    EXPECT_EQ(Value::Text(" 20 ").ToNumber(), Number::Double(20));
    EXPECT_FALSE(Value::Text("abc").ToNumber());
    EXPECT_FALSE(Value::Text("").ToNumber());
    EXPECT_EQ(Value::Text(" 120 ").ToText(), " 120 ");
    EXPECT_EQ(Value::Single(0.5f).ToText(), "0.5");
    EXPECT_EQ(Value::Int16(0).ToText(), "0");
    EXPECT_EQ(Value::Boolean(true).ToNumber(), Number::Int16(-1));
    EXPECT_NE(Value::Text("0"), Value::Int16(0));
}
