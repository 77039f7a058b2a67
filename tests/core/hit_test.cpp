// The three hit tests over a drawing.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/HitTests.h"
#include "support/MakeShape.h"

using namespace vexlin;

namespace {

using Fn = std::int32_t (*)(const std::vector<ShapeData>&, float, float);

struct Probe {
    const char* name;
    Fn fn;
    float x, y;
    std::int32_t expect;
};

using testsupport::Sentinel;
using testsupport::Shape;

void Expect(const std::vector<ShapeData>& shapes, std::initializer_list<Probe> probes,
            const char* drawing) {
    for (const Probe& p : probes) {
        EXPECT_EQ(p.fn(shapes, p.x, p.y), p.expect)
            << drawing << ": " << p.name << "(" << p.x << ", " << p.y << ")";
    }
}

const Fn Near = &CheckNearBox;
const Fn Near2 = &CheckNearBox2;
const Fn Body = &CheckReadyToMove;

}  // namespace

TEST(HitTests, SentinelAlone) {
    const std::vector<ShapeData> shapes{Sentinel()};
    Expect(shapes,
           {{"CheckNearBox", Near, 2, 3, 0},
            {"CheckNearBox", Near, 4, 0, -1},
            {"CheckNearBox2", Near2, 0, 0, -1},
            {"CheckReadyToMove", Body, 0, 0, -1},
            {"CheckReadyToMove", Body, 2, 3, -1}},
           "sentinel");
}

TEST(HitTests, LineIsFoundAtItsTwoPointsOnly) {
    const std::vector<ShapeData> shapes{
        Sentinel(), Shape(ShapeLine, 10, 10, Value::single(50), Value::single(40))};
    Expect(shapes,
           {{"CheckNearBox", Near, 7, 13, 1},
            {"CheckNearBox", Near, 13, 7, 1},
            {"CheckNearBox", Near, 6, 10, -1},
            {"CheckNearBox", Near, 10, 14, -1},
            {"CheckNearBox2", Near2, 53, 37, 1},
            {"CheckNearBox2", Near2, 54, 40, -1},
            {"CheckNearBox", Near, 30, 25, -1},
            {"CheckNearBox2", Near2, 30, 25, -1},
            {"CheckReadyToMove", Body, 30, 25, -1},
            {"CheckNearBox", Near, 13.01f, 10, -1},
            {"CheckNearBox", Near, 12.99f, 10, 1}},
           "line");
}

TEST(HitTests, HighestIndexWins) {
    const std::vector<ShapeData> shapes{
        Sentinel(), Shape(ShapeRectangle, 10, 10, Value::single(5), Value::single(5)),
        Shape(ShapeText, 12, 11, Value::int16(0), Value::text("a")),
        Shape(ShapeLine, 100, 100, Value::single(11), Value::single(11))};
    Expect(shapes,
           {{"CheckNearBox", Near, 11, 11, 2},
            {"CheckNearBox", Near, 8, 8, 1},
            {"CheckReadyToMove", Body, 12, 12, 2},
            {"CheckReadyToMove", Body, 15, 15, 1},
            {"CheckNearBox2", Near2, 11, 11, 3}},
           "overlap");
}

TEST(HitTests, RectangleBodyExistsOnlyForNonNegativeSizes) {
    const auto rect = [](Value w, Value h) {
        return std::vector<ShapeData>{Sentinel(), Shape(ShapeRectangle, 10, 10, w, h)};
    };
    const std::vector<ShapeData> drawings[] = {
        rect(Value::single(20), Value::single(5)),
        rect(Value::text("20"), Value::text("5")),
        rect(Value::text("  20 "), Value::text(" 5.0 ")),
    };
    for (const auto& shapes : drawings) {
        Expect(shapes,
               {{"CheckReadyToMove", Body, 10, 10, 1},
                {"CheckReadyToMove", Body, 30, 15, 1},
                {"CheckReadyToMove", Body, 20, 12, 1},
                {"CheckReadyToMove", Body, 31, 15, -1},
                {"CheckReadyToMove", Body, 30, 16, -1},
                {"CheckReadyToMove", Body, 9, 12, -1}},
               "rect 20 x 5");
    }
    const auto left = rect(Value::single(-20), Value::single(5));
    Expect(left,
           {{"CheckReadyToMove", Body, 10, 10, -1},
            {"CheckReadyToMove", Body, 30, 15, -1},
            {"CheckReadyToMove", Body, 20, 12, -1},
            {"CheckNearBox", Near, 10, 10, 1}},
           "rect -20 x 5");
    const auto dot = rect(Value::single(0), Value::single(0));
    Expect(dot,
           {{"CheckReadyToMove", Body, 10, 10, 1},
            {"CheckReadyToMove", Body, 10.5f, 10, -1},
            {"CheckReadyToMove", Body, 10, 9.5f, -1}},
           "rect 0 x 0");
}

TEST(HitTests, TextIsGrabbedAtItsAnchorOnly) {
    const std::vector<ShapeData> shapes{
        Sentinel(), Shape(ShapeText, 100, 50, Value::int16(0), Value::text("a long text"))};
    for (int y = 46; y <= 54; ++y) {
        for (int x = 96; x <= 104; ++x) {
            const std::int32_t expect = (x >= 97 && x <= 103 && y >= 47 && y <= 53) ? 1 : -1;
            EXPECT_EQ(CheckReadyToMove(shapes, float(x), float(y)), expect) << x << "," << y;
            EXPECT_EQ(CheckNearBox(shapes, float(x), float(y)), expect) << x << "," << y;
        }
    }
    EXPECT_EQ(CheckReadyToMove(shapes, 120, 55), -1);
}

TEST(HitTests, EllipseTakesTheBoxFromItsCentre) {
    const std::vector<ShapeData> shapes{
        Sentinel(), Shape(ShapeEllipse, 100, 100, Value::single(30), Value::single(1))};
    Expect(shapes,
           {{"CheckReadyToMove", Body, 100, 100, 1},
            {"CheckReadyToMove", Body, 130, 101, 1},
            {"CheckReadyToMove", Body, 115, 100.5f, 1},
            {"CheckReadyToMove", Body, 131, 100, -1},
            {"CheckReadyToMove", Body, 100, 102, -1},
            {"CheckReadyToMove", Body, 99, 100, -1}},
           "ellipse");
}

TEST(HitTests, OtherTypeCodesAreFoundOnlyByTheirFirstPoint) {
    const std::vector<ShapeData> shapes{Sentinel(),
                                        Shape(7, 50, 50, Value::single(10), Value::single(10))};
    Expect(shapes,
           {{"CheckNearBox", Near, 52, 48, 1},
            {"CheckNearBox2", Near2, 10, 10, -1},
            {"CheckReadyToMove", Body, 55, 55, -1}},
           "type 7");
}

TEST(HitTests, ElementsBeyondTheLimitsNeverMatch) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<ShapeData> shapes{
        Sentinel(),
        Shape(ShapeText, 32764, -32765, Value::int16(0), Value::text("t")),  // last in range
        Shape(ShapeText, 32765, 0, Value::int16(0), Value::text("t")),       // + 3 overflows
        Shape(ShapeRectangle, -32767, 0, Value::single(5), Value::single(5)),
        Shape(ShapeLine, 200, 200, Value::text("12abc"), Value::single(10)),
        Shape(ShapeRectangle, 200, 200, Value::text(""), Value::single(10)),
        Shape(ShapeLine, 0, 0, Value::int16(32766), Value::single(10)),  // 16-bit + 3 fails
        Shape(ShapeRectangle, 300, 300, Value::int16(32767), Value::int16(32767)),
        Shape(ShapeLine, 400, 400, Value::text("\t12"), Value::text("10")),  // a tab spells none
    };
    Expect(shapes,
           {{"CheckNearBox", Near, 32764, -32765, 1},
            {"CheckReadyToMove", Body, 32767, -32762, 1},
            {"CheckNearBox", Near, 32765, 0, -1},
            {"CheckReadyToMove", Body, 32765, 0, -1},
            {"CheckNearBox", Near, -32767, 0, -1},
            {"CheckReadyToMove", Body, -32765, 2, 3},
            {"CheckNearBox2", Near2, 12, 10, -1},
            {"CheckReadyToMove", Body, 205, 205, -1},
            {"CheckNearBox2", Near2, 32766, 10, -1},
            {"CheckReadyToMove", Body, 20000, 20000, 7},  // box sums have no 16-bit limit
            {"CheckNearBox", Near, nan, 0, -1},
            {"CheckReadyToMove", Body, nan, nan, -1}},
           "limits");
}
