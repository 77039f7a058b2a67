// The three hit tests over a drawing.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/HitTests.h"
#include "support/MakeShape.h"

using namespace vexlin;

namespace {

using Fn = std::int32_t (*)(const std::vector<ShapeData>&, float, float);

// One call and its expected result: the index of the shape found, or -1 for none. The function
// pointer lets a single list mix the three hit tests over the same drawing.
struct Probe {
    const char* name;
    Fn fn;
    float x, y;
    std::int32_t expect;
};

using testsupport::Sentinel;
using testsupport::Shape;

// Runs each probe against one drawing. A mismatch does not stop the others, and the message names
// the drawing, the function and the point, because all failures come from the same line.
void Expect(const std::vector<ShapeData>& shapes, std::initializer_list<Probe> probes,
            const char* drawing) {
    for (const Probe& p : probes) {
        EXPECT_EQ(p.fn(shapes, p.x, p.y), p.expect)
            << drawing << ": " << p.name << "(" << p.x << ", " << p.y << ")";
    }
}

const Fn kNear = &CheckNearBox;
const Fn kNear2 = &CheckNearBox2;
const Fn kBody = &CheckReadyToMove;

}  // namespace

// The first element answers to CheckNearBox alone, with index 0: (2,3) is within 3 of its point
// and (4,0) is not. The other two tests pass over it even at (0,0).
TEST(HitTests, SentinelAlone) {
    const std::vector<ShapeData> shapes{Sentinel()};
    Expect(shapes,
           {{"CheckNearBox", kNear, 2, 3, 0},
            {"CheckNearBox", kNear, 4, 0, -1},
            {"CheckNearBox2", kNear2, 0, 0, -1},
            {"CheckReadyToMove", kBody, 0, 0, -1},
            {"CheckReadyToMove", kBody, 2, 3, -1}},
           "sentinel");
}

// A point is hit within 3 units either way, edges included. Around (10,10) that is 7..13, so
// (7,13) hits and (6,10) misses; the end (50,40) takes x up to 53. The probe is not rounded, hence
// 12.99 hits and 13.01 misses. The midpoint (30,25) belongs to neither end.
TEST(HitTests, LineIsFoundAtItsTwoPointsOnly) {
    const std::vector<ShapeData> shapes{
        Sentinel(), Shape(ShapeLine, 10, 10, Value::Single(50), Value::Single(40))};
    Expect(shapes,
           {{"CheckNearBox", kNear, 7, 13, 1},
            {"CheckNearBox", kNear, 13, 7, 1},
            {"CheckNearBox", kNear, 6, 10, -1},
            {"CheckNearBox", kNear, 10, 14, -1},
            {"CheckNearBox2", kNear2, 53, 37, 1},
            {"CheckNearBox2", kNear2, 54, 40, -1},
            {"CheckNearBox", kNear, 30, 25, -1},
            {"CheckNearBox2", kNear2, 30, 25, -1},
            {"CheckReadyToMove", kBody, 30, 25, -1},
            {"CheckNearBox", kNear, 13.01f, 10, -1},
            {"CheckNearBox", kNear, 12.99f, 10, 1}},
           "line");
}

// Where shapes overlap, the later one is returned. At (11,11) both the rectangle's corner and the
// text's anchor are in reach, so index 2 wins over 1. At (8,8) the text's reach, which starts at x
// = 9, no longer applies and the rectangle is found.
TEST(HitTests, HighestIndexWins) {
    const std::vector<ShapeData> shapes{
        Sentinel(), Shape(ShapeRectangle, 10, 10, Value::Single(5), Value::Single(5)),
        Shape(ShapeText, 12, 11, Value::Int16(0), Value::Text("a")),
        Shape(ShapeLine, 100, 100, Value::Single(11), Value::Single(11))};
    Expect(shapes,
           {{"CheckNearBox", kNear, 11, 11, 2},
            {"CheckNearBox", kNear, 8, 8, 1},
            {"CheckReadyToMove", kBody, 12, 12, 2},
            {"CheckReadyToMove", kBody, 15, 15, 1},
            {"CheckNearBox2", kNear2, 11, 11, 3}},
           "overlap");
}

TEST(HitTests, RectangleBodyExistsOnlyForNonNegativeSizes) {
    const auto rect = [](Value w, Value h) {
        return std::vector<ShapeData>{Sentinel(), Shape(ShapeRectangle, 10, 10, w, h)};
    };
    // The same 20 x 5 size as numbers, as text and as text with blanks around it. All three must
    // give the body 10..30 by 10..15 with its edges included.
    const std::vector<ShapeData> drawings[] = {
        rect(Value::Single(20), Value::Single(5)),
        rect(Value::Text("20"), Value::Text("5")),
        rect(Value::Text("  20 "), Value::Text(" 5.0 ")),
    };
    for (const auto& shapes : drawings) {
        Expect(shapes,
               {{"CheckReadyToMove", kBody, 10, 10, 1},
                {"CheckReadyToMove", kBody, 30, 15, 1},
                {"CheckReadyToMove", kBody, 20, 12, 1},
                {"CheckReadyToMove", kBody, 31, 15, -1},
                {"CheckReadyToMove", kBody, 30, 16, -1},
                {"CheckReadyToMove", kBody, 9, 12, -1}},
               "rect 20 x 5");
    }
    // A width of -20 puts the far edge at 10 - 20 = -10, left of the near one, so no x can lie
    // between them. The rectangle can still be caught by its first point.
    const auto left = rect(Value::Single(-20), Value::Single(5));
    Expect(left,
           {{"CheckReadyToMove", kBody, 10, 10, -1},
            {"CheckReadyToMove", kBody, 30, 15, -1},
            {"CheckReadyToMove", kBody, 20, 12, -1},
            {"CheckNearBox", kNear, 10, 10, 1}},
           "rect -20 x 5");
    // With both sizes 0 the body shrinks to the single point (10,10), which still counts as
    // inside.
    const auto dot = rect(Value::Single(0), Value::Single(0));
    Expect(dot,
           {{"CheckReadyToMove", kBody, 10, 10, 1},
            {"CheckReadyToMove", kBody, 10.5f, 10, -1},
            {"CheckReadyToMove", kBody, 10, 9.5f, -1}},
           "rect 0 x 0");
}

// A text has no body of its own here: CheckReadyToMove gives the same answers as CheckNearBox, a
// square reaching 3 units around the anchor.
TEST(HitTests, TextIsGrabbedAtItsAnchorOnly) {
    const std::vector<ShapeData> shapes{
        Sentinel(), Shape(ShapeText, 100, 50, Value::Int16(0), Value::Text("a long text"))};
    // Walks a 9 x 9 grid, one unit wider on each side than the square 97..103 by 47..53, so that
    // every edge is crossed.
    for (int y = 46; y <= 54; ++y) {
        for (int x = 96; x <= 104; ++x) {
            const std::int32_t expect = (x >= 97 && x <= 103 && y >= 47 && y <= 53) ? 1 : -1;
            EXPECT_EQ(CheckReadyToMove(shapes, float(x), float(y)), expect) << x << "," << y;
            EXPECT_EQ(CheckNearBox(shapes, float(x), float(y)), expect) << x << "," << y;
        }
    }
    // A point to the right of and below the anchor misses, however long the text is.
    EXPECT_EQ(CheckReadyToMove(shapes, 120, 55), -1);
}

// The two radii are used like a rectangle's sizes, measured from the centre: 30 and 1 give
// 100..130 by 100..101. That is why (130,101) hits and (99,100) does not.
TEST(HitTests, EllipseTakesTheBoxFromItsCentre) {
    const std::vector<ShapeData> shapes{
        Sentinel(), Shape(ShapeEllipse, 100, 100, Value::Single(30), Value::Single(1))};
    Expect(shapes,
           {{"CheckReadyToMove", kBody, 100, 100, 1},
            {"CheckReadyToMove", kBody, 130, 101, 1},
            {"CheckReadyToMove", kBody, 115, 100.5f, 1},
            {"CheckReadyToMove", kBody, 131, 100, -1},
            {"CheckReadyToMove", kBody, 100, 102, -1},
            {"CheckReadyToMove", kBody, 99, 100, -1}},
           "ellipse");
}

// An unknown type code keeps only its first point. (55,55) would lie inside a 10 x 10 rectangle
// placed at (50,50), but it finds nothing here.
TEST(HitTests, OtherTypeCodesAreFoundOnlyByTheirFirstPoint) {
    const std::vector<ShapeData> shapes{Sentinel(),
                                        Shape(7, 50, 50, Value::Single(10), Value::Single(10))};
    Expect(shapes,
           {{"CheckNearBox", kNear, 52, 48, 1},
            {"CheckNearBox2", kNear2, 10, 10, -1},
            {"CheckReadyToMove", kBody, 55, 55, -1}},
           "type 7");
}

// An element whose arithmetic overflows, or whose value spells no number, is passed over, and the
// search goes on with the rest. For the first point, 32764 + 3 = 32767 still fits in 16 bits while
// 32765 + 3 does not, and -32767 - 3 falls below -32768. Indexes count from the sentinel at 0.
TEST(HitTests, ElementsBeyondTheLimitsNeverMatch) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<ShapeData> shapes{
        Sentinel(),
        Shape(ShapeText, 32764, -32765, Value::Int16(0), Value::Text("t")),  // last in range
        Shape(ShapeText, 32765, 0, Value::Int16(0), Value::Text("t")),       // + 3 overflows
        Shape(ShapeRectangle, -32767, 0, Value::Single(5), Value::Single(5)),
        Shape(ShapeLine, 200, 200, Value::Text("12abc"), Value::Single(10)),
        Shape(ShapeRectangle, 200, 200, Value::Text(""), Value::Single(10)),
        Shape(ShapeLine, 0, 0, Value::Int16(32766), Value::Single(10)),  // 16-bit + 3 fails
        Shape(ShapeRectangle, 300, 300, Value::Int16(32767), Value::Int16(32767)),
        Shape(ShapeLine, 400, 400, Value::Text("\t12"), Value::Text("10")),  // a tab spells none
    };
    // Index 3 fails as a near box yet is found by its body, -32767..-32762 by 0..5, since only the
    // reach of 3 overflows. The point (12,10) shows that neither "12abc" nor a 12 after a tab is
    // read as 12. A NaN coordinate matches nothing, as every comparison with it is false.
    Expect(shapes,
           {{"CheckNearBox", kNear, 32764, -32765, 1},
            {"CheckReadyToMove", kBody, 32767, -32762, 1},
            {"CheckNearBox", kNear, 32765, 0, -1},
            {"CheckReadyToMove", kBody, 32765, 0, -1},
            {"CheckNearBox", kNear, -32767, 0, -1},
            {"CheckReadyToMove", kBody, -32765, 2, 3},
            {"CheckNearBox2", kNear2, 12, 10, -1},
            {"CheckReadyToMove", kBody, 205, 205, -1},
            {"CheckNearBox2", kNear2, 32766, 10, -1},
            {"CheckReadyToMove", kBody, 20000, 20000, 7},  // box sums have no 16-bit limit
            {"CheckNearBox", kNear, nan, 0, -1},
            {"CheckReadyToMove", kBody, nan, nan, -1}},
           "limits");
}
