/*
 * Checks the exact text of the drawing calls that ReturnCode and AppendShapeCode generate, one
 * line per shape, down to the blanks and the closing \r\n. A table covers small drawings in two
 * modes: plain coordinates, and sprite coordinates written relative to meX and meY after the hot
 * spot is taken off. The later tests cover appending to a filled buffer and output of more than a
 * million characters, where the buffer has to grow between lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/ShapeCode.h"
#include "support/MakeShape.h"

using namespace vexlin;

namespace {

using testsupport::Shape;
Value S(float v) { return Value::Single(v); }
// A text keeps its spelling where it is copied and becomes a double where it is calculated with:
// "2.50" stays 2.50 as a line end but gives 12.5 as the far corner of a rectangle at x 10.
Value T(const char* t) { return Value::Text(t); }

// A default shape, as it sits at element 0 of a drawing. It yields no code, so lists with and
// without it give the same lines.
const ShapeData kSentinel{};
const ShapeData kLine = Shape(ShapeLine, 10, 20, S(100), S(120), 3);
// The two values of a rectangle are its width and height, but the call names the far corner: 10 +
// 20 = 30 and 20 + 30 = 50. The values of a line are already its end point.
const ShapeData kRect = Shape(ShapeRectangle, 10, 20, S(20), S(30), 3);

struct Case {
    const char* name;
    std::vector<ShapeData> shapes;
    bool sprite;
    // The hot spot, subtracted from positions in sprite mode: with (15, 25) the line from (10, 20)
    // to (100, 120) becomes -5, -5, 85, 95.
    float hpX, hpY;
    std::string page;
    // In sprite mode the first point and the far corner turn the sign into the operator, as in
    // "meX - 5". The end of a line keeps the plus and puts a signed number after it, with a blank
    // where a positive number has no sign: "meX +  85", "meX + -10".
    std::string expected;
};

}  // namespace

// A shape is left out when its arithmetic fails: "abc", "" and "30\t" spell no number to add, and
// 32000 + 1000 = 33000 passes the 16-bit limit of 32767 when both operands are 16-bit. A plain
// line needs no arithmetic, so " 120 " is copied with its blanks and missing values leave gaps
// between the commas. In sprite mode a missing value counts as 0, and a hot spot of 5 then gives
// -5.
TEST(ShapeCode, Table) {
    // clang-format off
    const Case cases[] = {
        {"sentinel alone", {kSentinel}, false, 0, 0, "nflip", ""},
        {"types outside 0..4",
         {kSentinel, Shape(-1, 1, 1, S(1), S(1), 0), Shape(5, 1, 1, S(1), S(1), 0),
          Shape(7, 1, 1, S(1), S(1), 0)},
         true, 0, 0, "nflip", ""},
        {"line", {kSentinel, kLine}, false, 0, 0, "nflip",
         "GpLineDraw  ( &gpDraw[nflip], 10, 20, 100, 120, 3);\r\n"},
        {"line, sprite, hot spot unset", {kLine}, true, 0, 0, "nflip",
         "GpLineDraw  ( &gpDraw[nflip], meX + 10, meY + 20, meX +  100, meY +  120, 3);\r\n"},
        {"line, sprite, hot spot (15,25)", {kLine}, true, 15, 25, "nflip",
         "GpLineDraw  ( &gpDraw[nflip], meX - 5, meY - 5, meX +  85, meY +  95, 3);\r\n"},
        {"line, sprite, hot spot (110,20)", {kLine}, true, 110, 20, "nflip",
         "GpLineDraw  ( &gpDraw[nflip], meX - 100, meY + 0, meX + -10, meY +  100, 3);\r\n"},
        {"rectangle", {kRect}, false, 0, 0, "nflip",
         "GpRectDraw  ( &gpDraw[nflip], 10, 20, 30, 50, 3);\r\n"},
        {"rectangle, sprite", {kRect}, true, 0, 0, "nflip",
         "GpRectDraw  ( &gpDraw[nflip], meX + 10, meY + 20, meX + 30, meY + 50, 3);\r\n"},
        {"negative width", {Shape(ShapeRectangle, 50, 20, S(-20), S(-30), 0)}, false, 0, 0, "nflip",
         "GpRectDraw  ( &gpDraw[nflip], 50, 20, 30, -10, 0);\r\n"},
        {"negative width, sprite", {Shape(ShapeRectangle, 50, 20, S(-20), S(-30), 0)}, true, 0, 0,
         "nflip", "GpRectDraw  ( &gpDraw[nflip], meX + 50, meY + 20, meX + 30, meY - 10, 0);\r\n"},
        {"filled rectangle, sprite", {Shape(ShapeFilledRectangle, 10, 20, S(20), S(30), 3)}, true,
         0, 0, "nflip", "GpRectFill  (NULL, &gpDraw[nflip], meX + 10, meY + 20, 20, 30, 3);\r\n"},
        {"ellipse", {Shape(ShapeEllipse, 60, 70, S(15), S(0.5f), 2)}, false, 0, 0, "nflip",
         "GpEllipseDraw  ( &gpDraw[nflip], 60, 70, 15, 0.5, 2);\r\n"},
        {"text", {Shape(ShapeText, 40, 50, Value::Int16(0), T("Hi"), 1)}, false, 0, 0, "nflip",
         "GpTextOut  ( NULL, &gpDraw[nflip], 40, 50, \"Hi\", 1);\r\n"},
        {"text with quotes, backslash, commas",
         {Shape(ShapeText, 40, 50, Value::Int16(0), T("a \"b\", c\\n"), 1)}, true, 40, 50, "nflip",
         "GpTextOut  ( NULL, &gpDraw[nflip], meX + 0, meY + 0, \"a \"b\", c\\n\", 1);\r\n"},
        {"two shapes in order", {kLine, kRect}, false, 0, 0, "nflip",
         "GpLineDraw  ( &gpDraw[nflip], 10, 20, 100, 120, 3);\r\n"
         "GpRectDraw  ( &gpDraw[nflip], 10, 20, 30, 50, 3);\r\n"},
        {"page 1", {kLine}, false, 0, 0, "1", "GpLineDraw  ( &gpDraw[1], 10, 20, 100, 120, 3);\r\n"},
        {"empty page", {kLine}, false, 0, 0, "",
         "GpLineDraw  ( &gpDraw[], 10, 20, 100, 120, 3);\r\n"},
        {"text end y with blanks", {Shape(ShapeLine, 10, 20, T("100"), T(" 120 "), 3)}, false, 0,
         0, "nflip", "GpLineDraw  ( &gpDraw[nflip], 10, 20, 100,  120 , 3);\r\n"},
        {"line without values", {Shape(ShapeLine, 10, 20, Value(), Value(), 3)}, false, 0, 0,
         "nflip", "GpLineDraw  ( &gpDraw[nflip], 10, 20, , , 3);\r\n"},
        {"line without values, sprite", {Shape(ShapeLine, 10, 20, Value(), Value(), 3)}, true, 5,
         5, "nflip", "GpLineDraw  ( &gpDraw[nflip], meX + 5, meY + 15, meX + -5, meY + -5, 3);\r\n"},
        {"width abc left out, neighbours kept",
         {kLine, Shape(ShapeRectangle, 1, 2, T("abc"), S(3), 0), kRect}, false, 0, 0, "nflip",
         "GpLineDraw  ( &gpDraw[nflip], 10, 20, 100, 120, 3);\r\n"
         "GpRectDraw  ( &gpDraw[nflip], 10, 20, 30, 50, 3);\r\n"},
        {"empty text height left out", {Shape(ShapeRectangle, 1, 2, S(3), T(""), 0)}, false, 0, 0,
         "nflip", ""},
        {"far corner from blanks around a number; a tab spells none",
         {Shape(ShapeRectangle, 10, 20, T(" 20 "), T("30"), 3),
          Shape(ShapeRectangle, 10, 20, T("20"), T("30\t"), 3)},
         false, 0, 0, "nflip", "GpRectDraw  ( &gpDraw[nflip], 10, 20, 30, 50, 3);\r\n"},
        {"width held as text 20", {Shape(ShapeRectangle, 10, 20, T("20"), T("30"), 3)}, false, 0,
         0, "nflip", "GpRectDraw  ( &gpDraw[nflip], 10, 20, 30, 50, 3);\r\n"},
        {"far x 12.5, line end 2.50 as held",
         {Shape(ShapeRectangle, 10, 20, T("2.50"), S(1), 0),
          Shape(ShapeLine, 10, 20, T("2.50"), S(1), 0)},
         false, 0, 0, "nflip",
         "GpRectDraw  ( &gpDraw[nflip], 10, 20, 12.5, 21, 0);\r\n"
         "GpLineDraw  ( &gpDraw[nflip], 10, 20, 2.50, 1, 0);\r\n"},
        {"sprite line end 10.5 from 10", {Shape(ShapeLine, 10, 20, T("10.5"), T("19.5"), 0)}, true,
         10, 20, "nflip",
         "GpLineDraw  ( &gpDraw[nflip], meX + 0, meY + 0, meX +  .5, meY + -.5, 0);\r\n"},
        {"sprite fractional offsets", {Shape(ShapeRectangle, 10, 20, S(0.25f), S(-0.75f), 0)}, true,
         10.5f, 19.5f, "nflip",
         "GpRectDraw  ( &gpDraw[nflip], meX - .5, meY + .5, meX - .25, meY - .25, 0);\r\n"},
        {"single keeps 7 digits, text-derived keeps 15",
         {Shape(ShapeLine, 0, 0, S(1.0f / 3.0f), T("0.333333333333333333"), 0)}, true, 0, 0,
         "nflip",
         "GpLineDraw  ( &gpDraw[nflip], meX + 0, meY + 0, meX +  .3333333, meY +  "
         ".333333333333333, 0);\r\n"},
        {"sprite text spelling no number left out, neighbours kept",
         {kLine, Shape(ShapeLine, 1, 2, T("x"), S(3), 0),
          Shape(ShapeRectangle, 1, 2, S(3), T("4 4"), 0), kRect},
         true, 0, 0, "nflip",
         "GpLineDraw  ( &gpDraw[nflip], meX + 10, meY + 20, meX +  100, meY +  120, 3);\r\n"
         "GpRectDraw  ( &gpDraw[nflip], meX + 10, meY + 20, meX + 30, meY + 50, 3);\r\n"},
        {"16-bit far corner overflow left out",
         {Shape(ShapeRectangle, 32000, 0, Value::Int16(1000), Value::Int16(0), 0), kRect}, false,
         0, 0, "nflip", "GpRectDraw  ( &gpDraw[nflip], 10, 20, 30, 50, 3);\r\n"},
        {"colour index negative and past the end", {Shape(ShapeLine, -1, -2, S(3), S(4), -7),
                                                    Shape(ShapeLine, 1, 2, S(3), S(4), 32767)},
         false, 0, 0, "nflip",
         "GpLineDraw  ( &gpDraw[nflip], -1, -2, 3, 4, -7);\r\n"
         "GpLineDraw  ( &gpDraw[nflip], 1, 2, 3, 4, 32767);\r\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(ReturnCode(c.shapes, c.page, c.sprite, c.hpX, c.hpY), c.expected) << c.name;
    }
}

TEST(ShapeCode, AppendsToWhatTheBufferHolds) {
    std::string out = "keep";
    AppendShapeCode(out, {kLine}, "nflip", false, 0, 0);
    EXPECT_EQ(out, "keepGpLineDraw  ( &gpDraw[nflip], 10, 20, 100, 120, 3);\r\n");
    // A list that yields no line must leave the buffer as it was, neither clearing it nor adding a
    // line end.
    AppendShapeCode(out, {kSentinel}, "nflip", false, 0, 0);
    EXPECT_EQ(out, "keepGpLineDraw  ( &gpDraw[nflip], 10, 20, 100, 120, 3);\r\n");
}

TEST(ShapeCode, LongTextsAndPagesFitTheirLines) {
    const std::string text(5000, 'q'), page(3000, 'p');
    std::vector<ShapeData> shapes(
        200, Shape(ShapeText, -32768, 32767, Value::Int16(0), Value::Text(text), -32768));
    // The hot spot dwarfs the 16-bit coordinates: -32768 + 3.4e38 rounds to 3.4E+38 and 32767 -
    // 3.4e38 to -3.4E+38, hence the plus for x and the minus for y below.
    const std::string code = ReturnCode(shapes, page, true, -3.4e38f, 3.4e38f);
    const std::string line = "GpTextOut  ( NULL, &gpDraw[" + page +
                             "], meX + 3.4E+38, meY - 3.4E+38, \"" + text + "\", -32768);\r\n";
    // The total length stands in for comparing the other 199 lines, which come from copies of the
    // same shape; the first line is compared in full.
    ASSERT_EQ(code.size(), line.size() * shapes.size());
    EXPECT_EQ(code.substr(0, line.size()), line);
}

// Every line at its longest: a long page and long texts, and every number at its longest form
// (a 15-digit double with a three-digit exponent, a 7-digit single with an exponent, the 16-bit
// extremes), in both modes, many times over so that the buffer grows between lines.
TEST(ShapeCode, TheLongestLinesAreWrittenWhole) {
    const std::string page(4000, 'p'), a(3000, 'a'), b(2000, 'b'), c(5000, 'c');
    // Both lie near the limits of a double. A 16-bit coordinate or a hot spot of about 3.4E+38 is
    // far below their last printed digit, so sums with them print as these same digits.
    const std::string dMin = "-1.79769313486231E+308", dMax = "1.79769313486231E+308";
    const std::string tiny = "-1.23456789012345E-300";
    // The order must match heads and args below. The filled rectangle and the ellipse hold texts
    // that spell no number and are still written, because their sizes are copied rather than added
    // to a coordinate. The first value of the text shape does not appear in its call.
    const std::vector<ShapeData> five = {
        Shape(ShapeLine, -32768, 32767, T(dMin.c_str()), T(dMax.c_str()), -32768),
        Shape(ShapeRectangle, -32768, 32767, T(dMin.c_str()), T(dMax.c_str()), -32768),
        Shape(ShapeFilledRectangle, -32768, 32767, T(a.c_str()),
              Value::Double(-1.23456789012345e-300), -32768),
        Shape(ShapeEllipse, -32768, 32767, Value::Double(-1.23456789012345e-300), T(b.c_str()),
              -32768),
        Shape(ShapeText, -32768, 32767, T(a.c_str()), T(c.c_str()), -32768),
    };
    const std::string heads[] = {"GpLineDraw  ( &gpDraw[", "GpRectDraw  ( &gpDraw[",
                                 "GpRectFill  (NULL, &gpDraw[", "GpEllipseDraw  ( &gpDraw[",
                                 "GpTextOut  ( NULL, &gpDraw["};
    struct Mode {
        bool sprite;
        std::string point;         // the first point of every shape
        std::string lineEnd, far;  // the line's end point, the rectangle's far corner
    };
    // With the hot spot used below, x is -32768 - 3.4028235e38 and prints with 7 digits behind a
    // minus; y gets a plus because its hot spot is negative. substr(1) drops the minus of dMin
    // where the operator already carries it.
    const Mode modes[] = {
        {false, "-32768, 32767", dMin + ", " + dMax, dMin + ", " + dMax},
        {true, "meX - 3.402823E+38, meY + 3.402823E+38", "meX + " + dMin + ", meY +  " + dMax,
         "meX - " + dMin.substr(1) + ", meY + " + dMax},
    };
    for (const Mode& m : modes) {
        const std::string args[] = {m.lineEnd, m.far, a + ", " + tiny, tiny + ", " + b,
                                    "\"" + c + "\""};
        std::string lines;
        for (std::size_t t = 0; t < 5; ++t) {
            lines += heads[t] + page + "], " + m.point + ", " + args[t] + ", -32768);\r\n";
        }
        std::vector<ShapeData> shapes;
        std::string expected;
        for (int i = 0; i < 40; ++i) {
            shapes.insert(shapes.end(), five.begin(), five.end());
            expected += lines;
        }
        // The same hot spot is passed in both modes; the plain points expected for sprite false
        // show that it has no effect there.
        const std::string code = ReturnCode(shapes, page, m.sprite, 3.4028235e38f, -3.4028235e38f);
        ASSERT_EQ(code.size(), expected.size()) << "sprite " << m.sprite;
        // On a mismatch EXPECT_EQ would print both strings, more than 1.2 million characters each;
        // this prints the first 200.
        EXPECT_TRUE(code == expected) << "sprite " << m.sprite << ": " << code.substr(0, 200);
    }
}
