// Pixels of the production canvas surface, read back from its image.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "editor/QImageSurface.h"
#include "support/Pixels.h"

using namespace vexlin;

namespace {

using testsupport::BoxFill;
using testsupport::BoxOutline;
using testsupport::Inked;
using testsupport::kBack;
using testsupport::PixelSet;

// All three bytes differ, so swapped channels would show: blue 0x11, green 0x22, red 0x33.
constexpr std::uint32_t kInk = 0x112233;  // 0x00BBGGRR

// Each test gets a new surface filled with kBack. The back colour must be set first because Clear
// paints with it, and tests call Clear between cases so that Inked sees only the latest drawing.
struct Fresh : ::testing::Test {
    QImageSurface s;
    Fresh() {
        s.SetBackColour(kBack);
        s.Clear();
    }
};

}  // namespace

TEST_F(Fresh, ColoursAreStoredAsTheImageExpectsAndReadBack) {
    s.PSet(3, 4, kInk);
    EXPECT_EQ(s.Image().pixel(3, 4), qRgb(0x33, 0x22, 0x11));
    EXPECT_EQ(s.Point(3, 4), std::int64_t(kInk));
    EXPECT_EQ(s.Image().pixel(0, 0), qRgb(0xF5, 0xF5, 0xEB));
}

// The same rectangle is given from each of its four corners. Both corners belong to it, so it
// spans 21 by 6 pixels, not 20 by 5.
TEST_F(Fresh, BoxRunsThroughBothCornersInEitherOrder) {
    const float corners[][4] = {
        {10, 20, 30, 25}, {30, 25, 10, 20}, {30, 20, 10, 25}, {10, 25, 30, 20}};
    for (const auto& c : corners) {
        s.Clear();
        s.Box(c[0], c[1], c[2], c[3], kInk);
        EXPECT_EQ(Inked(s), BoxOutline(10, 20, 30, 25)) << c[0] << "," << c[1];
    }
}

TEST_F(Fresh, ZeroSizedBoxesAreOnePixel) {
    s.Box(5, 6, 5, 6, kInk);
    EXPECT_EQ(Inked(s), (PixelSet{{5, 6}}));
    s.Clear();
    s.FilledBox(5, 6, 5, 6, kInk);
    EXPECT_EQ(Inked(s), (PixelSet{{5, 6}}));
}

// Columns 10 to 40 and rows 20 to 30 are all included, which makes 31 by 11 pixels. With equal y
// values the box shrinks to a bar one pixel high and five wide.
TEST_F(Fresh, FilledBoxIncludesBothCornersAndBarsAreOnePixelThick) {
    s.FilledBox(40, 30, 10, 20, kInk);
    EXPECT_EQ(Inked(s), BoxFill(10, 20, 40, 30));
    s.Clear();
    s.FilledBox(10, 7, 14, 7, kInk);
    EXPECT_EQ(Inked(s), BoxFill(10, 7, 14, 7));
}

TEST_F(Fresh, FractionsRoundHalfToEven) {
    // Rounding halves upward would give x = 3 here, and cutting off the fraction would give y = 3,
    // so only half to even lands on (2, 4).
    s.PSet(2.5f, 3.5f, kInk);    // (2, 4)
    s.PSet(0.49f, 9.51f, kInk);  // (0, 10)
    EXPECT_EQ(Inked(s), (PixelSet{{2, 4}, {0, 10}}));
}

// Clipping must cut the box, not move its edges to the border. From (-5, -5) to (10, 10) only the
// right and bottom edges are visible: 11 pixels each with the corner shared, 21 in all. The filled
// box keeps 5 by 5 pixels of its corner.
TEST_F(Fresh, BoxesAreClippedAtTheEdges) {
    s.Box(-5, -5, 10, 10, kInk);
    PixelSet expect;
    for (int i = 0; i <= 10; ++i) expect.insert({i, 10}), expect.insert({10, i});
    EXPECT_EQ(Inked(s), expect);
    s.Clear();
    s.FilledBox(315, 235, 400, 300, kInk);
    EXPECT_EQ(Inked(s), BoxFill(315, 235, 319, 239));
}

TEST_F(Fresh, LineIsOnePixelWideFromItsStartPixelToItsEndPixel) {
    struct Case {
        float x1, y1, x2, y2;
    };
    const Case cases[] = {{10, 10, 40, 22}, {40, 22, 10, 10}, {50, 5, 58, 60}, {7, 7, 7, 7}};
    for (const Case& c : cases) {
        s.Clear();
        s.Line(c.x1, c.y1, c.x2, c.y2, kInk);
        const PixelSet ink = Inked(s);
        EXPECT_TRUE(ink.count({int(c.x1), int(c.y1)})) << c.x1 << "," << c.y1;
        EXPECT_TRUE(ink.count({int(c.x2), int(c.y2)}));
        // One pixel per step along the longer axis, and no more.
        const bool xMajor = std::fabs(c.x2 - c.x1) >= std::fabs(c.y2 - c.y1);
        // Both end pixels count, hence the extra one: (10, 10) to (40, 22) takes 31 pixels along
        // x, and (50, 5) to (58, 60) takes 56 along y. A line from a point to itself is one pixel.
        const int steps = int(std::fabs(xMajor ? c.x2 - c.x1 : c.y2 - c.y1)) + 1;
        EXPECT_EQ(int(ink.size()), steps);
        // As many different major positions as pixels means exactly one pixel in each column or
        // row, with no gap and no doubling.
        std::set<int> majors;
        for (auto [x, y] : ink) majors.insert(xMajor ? x : y);
        EXPECT_EQ(int(majors.size()), steps);
    }
}

TEST_F(Fresh, FarOffLinesStillCrossTheCanvasWhereTheyShould) {
    // Each runs diagonally down and right from (fromX, fromY) to the canvas's edge.
    struct Case {
        float x1, y1, x2, y2;
        int fromX, fromY;
    };
    const Case cases[] = {{-1e7f, -1e7f, 1e7f, 1e7f, 0, 0},
                          {160, 120, 1e30f, 1e30f, 160, 120},
                          {1e30f, 1e30f, 160, 120, 160, 120}};
    for (const Case& c : cases) {
        s.Clear();
        s.Line(c.x1, c.y1, c.x2, c.y2, kInk);
        const PixelSet ink = Inked(s);
        // The canvas is 320 by 240, so a diagonal leaves it through the bottom. From (160, 120)
        // that gives 120 pixels, ending at (279, 239); from (0, 0) it gives 240.
        EXPECT_EQ(int(ink.size()), 240 - c.fromY) << c.x1;
        for (auto [x, y] : ink) EXPECT_EQ(x - c.fromX, y - c.fromY) << c.x1;
    }
}

// The radius applies to the longer axis and the aspect shortens the other: radius 20 with aspect
// 0.5 gives 20 across and 10 down, with aspect 2 it gives 10 across and 20 down. The sign of the
// radius does not matter.
TEST_F(Fresh, EllipseOutlineFollowsRadiusAndAspect) {
    struct Case {
        float r, aspect;
        int rx, ry;
    };
    const Case cases[] = {{20, 1, 20, 20}, {20, 0.5f, 20, 10}, {20, 2, 10, 20}, {-20, 1, 20, 20}};
    for (const Case& c : cases) {
        s.Clear();
        ASSERT_TRUE(s.Ellipse(100, 100, c.r, c.aspect, kInk));
        const PixelSet ink = Inked(s);
        for (auto p : {std::pair{100 + c.rx, 100},
                       {100 - c.rx, 100},
                       {100, 100 - c.ry},
                       {100, 100 + c.ry}}) {
            EXPECT_TRUE(ink.count(p))
                << c.r << "/" << c.aspect << " at " << p.first << "," << p.second;
        }
        for (auto [x, y] : ink) {  // on the outline, never inside or outside it
            // Scaling by both radii turns the ellipse into a circle of radius 1. The tolerance is
            // 1.5 pixels on the shorter radius, for example 0.15 when that is 10.
            const double d = std::hypot((x - 100.0) / c.rx, (y - 100.0) / c.ry);
            EXPECT_NEAR(d, 1.0, 1.5 / std::min(c.rx, c.ry)) << x << "," << y;
        }
    }
}

// The aspect must be above zero and every value tested here finite, otherwise the call returns
// false and leaves the canvas untouched. A radius of 0 is still accepted and draws the centre
// pixel.
TEST_F(Fresh, EllipseIsRefusedForUnusableValues) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float cases[][4] = {{100, 100, 20, 0}, {100, 100, 20, -1}, {100, 100, nan, 1},
                              {nan, 100, 20, 1}, {100, 100, inf, 1}, {100, 100, 20, nan}};
    for (const auto& c : cases) {
        EXPECT_FALSE(s.Ellipse(c[0], c[1], c[2], c[3], kInk));
    }
    EXPECT_TRUE(Inked(s).empty());
    ASSERT_TRUE(s.Ellipse(50, 60, 0, 1, kInk));
    EXPECT_EQ(Inked(s), (PixelSet{{50, 60}}));
}

// A colour read from the canvas is never negative, so -1 cannot be mistaken for one. Valid columns
// are 0 to 319 and rows 0 to 239.
TEST_F(Fresh, PointAnswersMinusOneOutside) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto [x, y] : {std::pair{-1.f, 0.f},
                        {0.f, -1.f},
                        {320.f, 0.f},
                        {0.f, 240.f},
                        {1e30f, 5.f},
                        {nan, 5.f}}) {
        EXPECT_EQ(s.Point(x, y), -1) << x << "," << y;
    }
    EXPECT_EQ(s.Point(0, 0), std::int64_t(kBack));
    EXPECT_EQ(s.Point(319, 239), std::int64_t(kBack));
}

TEST_F(Fresh, TextIsGlyphsOnlyInTheForeColourFromTheCurrentPosition) {
    // A patterned background shows whether any pixel besides the glyphs is touched.
    s.FilledBox(0, 0, 319, 239, 0x00FF00);
    for (int x = 0; x < 320; x += 2) s.Line(float(x), 0, float(x), 239, 0x0000FF);
    const QImage before = s.Image().copy();
    // Moves the current position to (40, 50) without changing the picture, since the pixel is
    // painted in the colour it already has.
    s.PSet(40, 50, std::uint32_t(s.Point(40, 50)));
    s.SetForeColour(kInk);
    s.Print("Hello 123");
    int glyphPixels = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            // Only changed pixels are examined. Each must be exactly the ink colour, so smoothed
            // glyph edges blended with the stripes would fail.
            if (s.Image().pixel(x, y) == before.pixel(x, y)) continue;
            ++glyphPixels;
            EXPECT_EQ(s.Point(float(x), float(y)), std::int64_t(kInk)) << x << "," << y;
            EXPECT_GE(x, 40);
            EXPECT_GE(y, 50);
            EXPECT_LT(y, 50 + 16);
        }
    }
    EXPECT_GT(glyphPixels, 20);
}

TEST_F(Fresh, KeptAndDirectlyDrawnTextsLookAlike) {
    // Short texts are printed from their kept ink, very long ones straight through QPainter.
    std::string longText;
    while (longText.size() < 400) longText += "The quick brown fox, 0123456789! ";
    QImageSurface shortOne;
    shortOne.SetBackColour(kBack);
    shortOne.Clear();
    for (QImageSurface* surface : {&s, &shortOne}) {
        // Starts three pixels left of the canvas, so that both ways of printing also have to clip
        // alike.
        surface->PSet(-3, 100, kBack);
        surface->SetForeColour(kInk);
    }
    s.Print(longText);
    shortOne.Print(std::string_view(longText).substr(0, 40));
    shortOne.Print(std::string_view(longText).substr(0, 40));  // the second time from the ink
    int ink = 0;
    // The window ends at column 240 because the long text continues where the forty characters
    // stop, and beyond that point the two surfaces differ.
    for (int y = 90; y < 125; ++y)
        for (int x = 0; x < 240; ++x) {
            ASSERT_EQ(s.Point(float(x), float(y)), shortOne.Point(float(x), float(y)))
                << x << "," << y;
            ink += s.Point(float(x), float(y)) == std::int64_t(kInk);
        }
    // Two blank surfaces would also match, so some ink is required.
    EXPECT_GT(ink, 100);
}

TEST_F(Fresh, PSetOutsideOnlyMovesThePosition) {
    s.PSet(-14, 300, kInk);
    EXPECT_TRUE(Inked(s).empty());
    s.PSet(-14, 100, kInk);  // outside again, left of the canvas
    s.SetForeColour(kInk);
    s.Print("WWWWWW");  // starts off the canvas, runs onto it
    const PixelSet ink = Inked(s);
    ASSERT_FALSE(ink.empty());
    for (auto [x, y] : ink) {
        // The text starts at x = -14, which leaves 54 pixels for the six letters before column 40.
        EXPECT_LT(x, 40);
        EXPECT_GE(y, 100);
        EXPECT_LT(y, 116);
    }
}

TEST_F(Fresh, HugeAndNonFiniteCoordinatesNeitherHangNorCrash) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float big = 1e30f, max = std::numeric_limits<float>::max();
    const float values[] = {nan, inf, -inf, big, -big, max, -max, 160};
    // Pairs every value with every other and with itself, 64 rounds. No pixel is checked inside
    // the loop; each call only has to come back.
    for (float a : values) {
        for (float b : values) {
            s.Line(a, b, 160, 120, kInk);
            s.Line(a, 120, b, -b, kInk);
            s.Box(a, b, -a, 160, kInk);
            s.FilledBox(a, b, 100, -b, kInk);
            s.Ellipse(a, 120, b, 1, kInk);
            // A NaN or negative b would be refused as an aspect, so 1 takes its place and the
            // radius a gets tested.
            s.Ellipse(160, 120, a, b > 0 ? b : 1, kInk);
            s.PSet(a, b, kInk);
            s.Print("x");
            (void)s.Point(a, b);
        }
    }
    // A huge box around the canvas draws nothing on it; a huge filled one covers it all.
    s.Clear();
    // All four edges lie far outside, so nothing may be pulled in to the border. The filled box
    // below covers all 76800 pixels.
    s.Box(-big, -big, big, big, kInk);
    EXPECT_TRUE(Inked(s).empty());
    s.FilledBox(-big, -big, big, big, kInk);
    EXPECT_EQ(Inked(s).size(), 320u * 240u);
}
