// Drawing slots, handle boxes and the hot-spot marker onto the canvas surface.
#include "core/Render.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/CanvasWidget.h"
#include "editor/Form1.h"
#include "editor/QImageSurface.h"
#include "support/MakeShape.h"
#include "support/Pixels.h"

using namespace vexlin;

namespace {

using testsupport::BoxOutline;
using testsupport::Inked;
using testsupport::kBack;
using testsupport::PixelSet;
using testsupport::Shape;

// Draws single slots and the hot-spot marker on a bare image surface, or whole lists through a
// form's RefreshImg, and compares the resulting pixels. DrawSlot draws the shape first and its
// handle boxes over it, and slots go on in list order, so later ones cover earlier ones. Expected
// results come from small character pictures, from pixel sets, or from a second surface drawn
// another way. A step that cannot be carried out is skipped without stopping the steps after it.
// Since surfaces keep their pixels, tests clear them between cases.
constexpr std::uint32_t kInk = 0x3060C8;
constexpr std::uint32_t kOther = 0x20A040;

// Two nested outlines, 5 x 5 and 7 x 7 pixels, with nothing between them: 16 + 24 = 40 pixels. The
// 3 x 3 area in the middle is not part of the set.
PixelSet HandlesAt(int x, int y) {
    PixelSet out = BoxOutline(x - 2, y - 2, x + 2, y + 2);
    out.merge(BoxOutline(x - 3, y - 3, x + 3, y + 3));
    return out;
}

// Uses a surface without any form. The back colour has to be set before Clear, which fills with
// it.
struct Canvas : ::testing::Test {
    QImageSurface s;
    Canvas() {
        s.SetBackColour(kBack);
        s.Clear();
    }
    std::int64_t At(int x, int y) const { return s.Point(float(x), float(y)); }
};

// Checks a picture whose top-left character lies at (x0, y0): '.' is the back colour, other
// letters the colours of the legend. Pixels of the picture that lie off the canvas are skipped.
void ExpectPicture(const Surface& s, int x0, int y0, const std::vector<std::string>& rows,
                   const std::vector<std::pair<char, std::uint32_t>>& legend) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const int x = x0 + int(c), y = y0 + int(r);
            // Lets a picture hang over the top or left edge, as the marker at (0, 0) does.
            if (x < 0 || y < 0) continue;
            std::int64_t want = kBack;
            for (auto [ch, colour] : legend)
                if (ch == rows[r][c]) want = colour;
            EXPECT_EQ(s.Point(float(x), float(y)), want) << "at " << x << "," << y;
        }
    }
}

// Every pixel that is not the back colour, with its colour.
using Colouring = std::map<std::pair<int, int>, std::int64_t>;

// Collects the whole surface, so comparing two of these maps also finds stray pixels outside the
// expected picture.
Colouring ColouringOf(const Surface& s) {
    Colouring out;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (const std::int64_t c = s.Point(float(x), float(y)); c != std::int64_t(kBack))
                out[{x, y}] = c;
    return out;
}

// What a picture drawn with its top-left character at (x0, y0) leaves on a 320 x 240 canvas.
Colouring ColouringOf(int x0, int y0, const std::vector<std::string>& rows,
                      const std::vector<std::pair<char, std::uint32_t>>& legend) {
    Colouring out;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const int x = x0 + int(c), y = y0 + int(r);
            // Leaves out what the surface would clip, so that the map matches one read back from
            // it. Characters without a legend entry, such as the dot, add nothing.
            if (x < 0 || y < 0 || x >= 320 || y >= 240) continue;
            for (auto [ch, colour] : legend)
                if (ch == rows[r][c]) out[{x, y}] = colour;
        }
    return out;
}

// The hot-spot marker, its hot spot at the third row and column.
const std::vector<std::string> kMarker = {
    "..R...", "..RD..", "RRRRR.", ".DRDDD", "..RD..", "...D..",
};
const std::vector<std::pair<char, std::uint32_t>> kMarkerLegend = {{'R', StdColour::kRed},
                                                                   {'D', StdColour::kDarkRed}};

// Points with a fraction and the pixel each falls on: halves go to the even neighbour.
struct FractionalPoint {
    float x, y;
    int px, py;
};
// Covers halves next to even and odd numbers, negatives, and places at the edges. 100.5 goes to
// 100 but 101.5 to 102, so both truncating and adding one half would fail. Row 240 is just below
// the canvas, which leaves only the upper part of a picture there.
constexpr FractionalPoint kFractionalPoints[] = {
    {100.5f, 81.5f, 100, 82}, {101.5f, 80.5f, 102, 80},   {60.25f, 70.75f, 60, 71},
    {59.75f, 70.25f, 60, 70}, {-0.5f, 2.5f, 0, 2},        {-1.5f, -2.25f, -2, -2},
    {3.5f, -0.75f, 4, -1},    {318.5f, 239.5f, 318, 240},
};

}  // namespace

TEST_F(Canvas, HandleBoxesTellTheSelectedShapeFromTheOthers) {
    struct Case {
        bool selected;
        std::uint32_t inner, outer;
    };
    for (const Case c : {Case{true, StdColour::kBlack, StdColour::kYellow},
                         Case{false, StdColour::kLightGrey, StdColour::kGrey}}) {
        s.Clear();
        DrawSlot(s, Shape(ShapeLine, 10, 10, Value::Single(50), Value::Single(40)), c.selected,
                 kInk);
        // Both ends of a line are boxed. The offsets of 2 lie on the inner box and those of 3 on
        // the outer one.
        for (auto [x, y] : {std::pair{10, 10}, {50, 40}}) {
            for (auto [dx, dy] : {std::pair{-2, -2}, {2, 2}, {-2, 2}, {2, -2}, {0, -2}})
                EXPECT_EQ(At(x + dx, y + dy), c.inner) << x + dx << "," << y + dy;
            for (auto [dx, dy] : {std::pair{-3, -3}, {3, 3}, {-3, 3}, {3, -3}, {-3, 0}})
                EXPECT_EQ(At(x + dx, y + dy), c.outer) << x + dx << "," << y + dy;
            // Between the inner box and the end point, on a side the line does not cross: the
            // boxes are outlines, not filled.
            EXPECT_EQ(At(x - 1, y + 1), kBack);
        }
        EXPECT_EQ(At(10, 10), kInk);  // the line's start pixel inside its boxes
        EXPECT_EQ(At(30, 25), kInk);
    }
}

TEST(RenderSelection, SelectionIsByIndexAlone) {
    Form1 form;
    Colours = {{0, 0, 0}, {200, 96, 48}};
    // Slot 0 is a shape here, as a drawing file can make it.
    Shapes.clear();
    for (std::int16_t i = 0; i < 4; ++i)
        Shapes.push_back(Shape(ShapeRectangle, std::int16_t(20 + 40 * i), 20, Value::Single(10),
                               Value::Single(10), 1));
    // -1, 4 and 100 match no slot, so all four shapes must show the unselected colours. 0 is a
    // valid selection here because slot 0 holds a shape.
    for (std::int32_t seld : {-1, 0, 2, 3, 4, 100}) {
        form.Seld = seld;
        form.RefreshImg();
        const Surface& s = form.Picture1->Surface();
        for (int i = 0; i < 4; ++i) {
            const bool selected = i == seld;
            EXPECT_EQ(s.Point(float(18 + 40 * i), 18),
                      selected ? StdColour::kBlack : StdColour::kLightGrey)
                << "Seld " << seld << ", slot " << i;
            EXPECT_EQ(s.Point(float(17 + 40 * i), 17),
                      selected ? StdColour::kYellow : StdColour::kGrey);
            // Five pixels along the top edge, just past the outer box, which reaches three. {200,
            // 96, 48} is C8, 60, 30 in hex, stored with red lowest.
            EXPECT_EQ(s.Point(float(25 + 40 * i), 20), 0x3060C8);  // the rectangle itself
        }
    }
}

TEST_F(Canvas, HotSpotMarkerIsARedPlusOverItsShadow) {
    const std::vector<std::string>& marker = kMarker;
    const std::vector<std::pair<char, std::uint32_t>>& legend = kMarkerLegend;
    // The shadow is the same plus moved by (1, 1) and drawn underneath. Each plus has 9 pixels and
    // the red one hides 2 of the shadow's, which leaves 9 + 7 = 16.
    DrawHotSpotMarker(s, 100, 100);
    ExpectPicture(s, 98, 98, marker, legend);
    EXPECT_EQ(Inked(s).size(), 16u);

    s.Clear();
    DrawHotSpotMarker(s, 0, 0);  // only the part at x, y >= 0 shows
    ExpectPicture(s, -2, -2, marker, legend);
    // Cutting off the first two rows and columns leaves 3 + 4 + 2 + 1 = 10 pixels.
    EXPECT_EQ(Inked(s).size(), 10u);
}

TEST_F(Canvas, HandleBoxesAndMarkerKeepTheirShapeAtAnyFraction) {
    // The selected colours around the line's one pixel: the inner box inside the outer with
    // no gap.
    const std::vector<std::string> boxes = {
        "YYYYYYY", "YBBBBBY", "YB...BY", "YB.I.BY", "YB...BY", "YBBBBBY", "YYYYYYY",
    };
    const std::vector<std::pair<char, std::uint32_t>> boxLegend = {
        {'Y', StdColour::kYellow}, {'B', StdColour::kBlack}, {'I', kInk}};
    for (const FractionalPoint& p : kFractionalPoints) {
        const std::string at = std::to_string(p.x) + "," + std::to_string(p.y);
        // A line from the pixel to the point is that one pixel, boxed twice in the same place.
        s.Clear();
        // The start is already the rounded pixel and the end carries the fraction. If the two were
        // rounded differently, the boxes would be doubled or the line longer than one pixel.
        DrawSlot(s,
                 Shape(ShapeLine, std::int16_t(p.px), std::int16_t(p.py), Value::Single(p.x),
                       Value::Single(p.y)),
                 true, kInk);
        EXPECT_EQ(ColouringOf(s), ColouringOf(p.px - 3, p.py - 3, boxes, boxLegend))
            << "line end at " << at;

        s.Clear();
        DrawHotSpotMarker(s, p.x, p.y);
        EXPECT_EQ(ColouringOf(s), ColouringOf(p.px - 2, p.py - 2, kMarker, kMarkerLegend))
            << "hot spot at " << at;
    }
}

TEST_F(Canvas, ALaterShapeCoversAnEarlierOneAndItsBoxes) {
    DrawSlot(s, Shape(ShapeFilledRectangle, 10, 10, Value::Single(20), Value::Single(20)), false,
             kInk);
    // Spans 5 to 35 both ways and so covers the earlier square at 10 to 30 together with its
    // boxes, which reach out to 7.
    DrawSlot(s, Shape(ShapeFilledRectangle, 5, 5, Value::Single(30), Value::Single(30)), false,
             kOther);
    EXPECT_EQ(At(12, 12), kOther);  // was the earlier shape's inner box corner
    EXPECT_EQ(At(13, 10), kOther);  // was its outer box
    EXPECT_EQ(At(20, 20), kOther);
    EXPECT_EQ(At(8, 8), StdColour::kGrey);  // the later shape's own boxes lie on top
    EXPECT_EQ(At(7, 7), StdColour::kLightGrey);
}

TEST_F(Canvas, RectangleDraggedUpAndLeftIsTheSwappedOne) {
    // The negative size puts the far corner at (60 - 30, 50 - 20) = (30, 30), the same area as the
    // box drawn below with its corners in order.
    DrawSlot(s, Shape(ShapeRectangle, 60, 50, Value::Single(-30), Value::Single(-20)), false, kInk);
    QImageSurface swapped;
    swapped.SetBackColour(kBack);
    swapped.Clear();
    swapped.Box(30, 30, 60, 50, kInk);
    // The range includes a margin of 10 around the box, so an edge drawn one pixel too far would
    // be noticed.
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 70; ++x) {
            if (HandlesAt(60, 50).count({x, y})) continue;  // the boxes stay at (X1, Y1)
            ASSERT_EQ(At(x, y), swapped.Point(float(x), float(y))) << x << "," << y;
        }
    EXPECT_EQ(At(58, 48), StdColour::kLightGrey);
}

TEST_F(Canvas, OnlyTheFiveShapeTypesDrawAnything) {
    // Drawn as selected, and still not even the handle boxes may appear for these types.
    for (std::int16_t type :
         {std::int16_t(ShapeNone), std::int16_t(5), std::int16_t(7), std::int16_t(-2)}) {
        DrawSlot(s, Shape(type, 50, 50, Value::Single(20), Value::Single(20)), true, kInk);
    }
    EXPECT_TRUE(Inked(s).empty());
}

TEST_F(Canvas, TextsOfNumbersDrawAsThoseNumbers) {
    struct Case {
        std::int16_t type;
        float v3, v4;
        const char* t3;
        const char* t4;
    };
    const Case cases[] = {
        {ShapeLine, 50, 60, "50", "60"},      {ShapeLine, 50, 60, " 50 ", "6E1  "},
        {ShapeRectangle, 50, 60, "50", "60"}, {ShapeFilledRectangle, 50, 60, "  50", "60.0 "},
        {ShapeEllipse, 30, 0.5f, "30", ".5"},
    };
    for (const Case& c : cases) {
        QImageSurface numbers;
        numbers.SetBackColour(kBack);
        numbers.Clear();
        DrawSlot(numbers, Shape(c.type, 40, 30, Value::Single(c.v3), Value::Single(c.v4)), true,
                 kInk);
        s.Clear();
        DrawSlot(s, Shape(c.type, 40, 30, Value::Text(c.t3), Value::Text(c.t4)), true, kInk);
        EXPECT_EQ(s.Image(), numbers.Image()) << "type " << c.type << " '" << c.t3 << "'";
        // Two surfaces on which the shape was skipped would be equal as well. More ink than the 40
        // pixels of one pair of boxes shows that the shape itself was drawn.
        EXPECT_GT(Inked(s).size(), HandlesAt(40, 30).size());
    }
}

TEST_F(Canvas, AFailingStepIsSkippedAndTheHandleBoxesStillDrawn) {
    struct Case {
        const char* what;
        ShapeData shape;
    };
    const Case cases[] = {
        {"line end spells no number",
         Shape(ShapeLine, 100, 100, Value::Single(40), Value::Text("12abc"))},
        {"rect width empty", Shape(ShapeRectangle, 100, 100, Value::Text(""), Value::Single(9))},
        {"filled rect 16-bit far corner",
         Shape(ShapeFilledRectangle, 100, 100, Value::Int16(32767), Value::Int16(5))},
        {"ellipse radius no number", Shape(ShapeEllipse, 100, 100, Value::Text("x"), Value())},
        {"ellipse aspect 0", Shape(ShapeEllipse, 100, 100, Value::Single(20), Value::Single(0))},
        {"text without a value", Shape(ShapeText, 100, 100, Value::Int16(0), Value())},
    };
    for (const Case& c : cases) {
        s.Clear();
        DrawSlot(s, c.shape, false, kInk);
        // Exactly the boxes at (X1, Y1) remain. The line has none at its other end, since that end
        // has no usable position.
        EXPECT_EQ(Inked(s), HandlesAt(100, 100)) << c.what;
    }
}

TEST_F(Canvas, AHandleCornerBeyondSixteenBitsSkipsOnlyThatBox) {
    // The boxes would begin at -32767 - 2 = -32769, below the 16-bit minimum of -32768. The
    // rectangle is unaffected, its right edge being at -32767 + 32800 = 33.
    DrawSlot(s, Shape(ShapeRectangle, -32767, 100, Value::Single(32800), Value::Single(10)), true,
             kInk);
    PixelSet expect;
    // The left edge is far off the canvas, so the top and bottom edges start at x = 0 and only the
    // right edge closes them.
    for (int x = 0; x <= 33; ++x) expect.insert({x, 100}), expect.insert({x, 110});
    for (int y = 100; y <= 110; ++y) expect.insert({33, y});
    EXPECT_EQ(Inked(s), expect);
}

TEST_F(Canvas, TextIsPrintedAtItsAnchorInTheShapeColour) {
    DrawSlot(s, Shape(ShapeText, 60, 40, Value::Int16(0), Value::Text("Abc")), false, kInk);
    const PixelSet handles = HandlesAt(60, 40);
    int glyph = 0;
    for (auto [x, y] : Inked(s)) {
        if (handles.count({x, y})) continue;
        ++glyph;
        // An exact match means the glyphs are drawn without smoothing, which would blend ink and
        // background.
        EXPECT_EQ(At(x, y), kInk);
        EXPECT_GE(x, 60);
        EXPECT_GE(y, 40);
    }
    // Keeps the loop from passing with no glyph pixels at all, as it would if the text were
    // skipped.
    EXPECT_GT(glyph, 10);
}

TEST(RenderRefresh, AnOddSlotNeverStopsTheRefresh) {
    Form1 form;
    Colours = {{0, 0, 0}, {10, 200, 30}};
    // Each odd slot goes wrong in its own way: a text that is no number, an unknown type, a far
    // corner past 16 bits, a colour index outside the list. The valid one comes last, so it shows
    // only if the refresh gets past all the others.
    Shapes = {
        ShapeData{},
        Shape(ShapeLine, 10, 10, Value::Text("abc"), Value::Single(5), 1),
        Shape(7, 20, 20, Value::Single(5), Value::Single(5), 1),
        Shape(ShapeEllipse, 100, 100, Value::Text("x"), Value::Text("1"), 1),
        Shape(ShapeRectangle, 32767, 32767, Value::Int16(32767), Value::Int16(1), 1),
        Shape(ShapeText, -32768, -32768, Value::Int16(0), Value::Text("far away"), -5),
        Shape(ShapeFilledRectangle, 200, 150, Value::Text("10"), Value::Text("10"), 1),
    };
    // Slot 0 is empty here, so no drawn shape is selected and the boxes below have the light grey
    // of unselected ones.
    form.Seld = 0;
    form.HotPoint = true;
    form.hpX = 300;
    form.hpY = 200;
    form.RefreshImg();
    const Surface& s = form.Picture1->Surface();
    // {10, 200, 30} is 0A, C8, 1E in hex with red lowest. The point is the middle of the square
    // from 200, 150 to 210, 160.
    EXPECT_EQ(s.Point(205, 155), 0x1EC80A);  // the last slot is drawn
    EXPECT_EQ(s.Point(300, 200), StdColour::kRed);
    EXPECT_EQ(s.Point(8, 8), StdColour::kLightGrey);           // the line's first point still boxed
    EXPECT_EQ(s.Point(98, 98), StdColour::kLightGrey);         // and the ellipse's centre
    EXPECT_EQ(s.Point(20, 20), std::int64_t(s.BackColour()));  // type 7: nothing
    // Both panes are filled as well, so the odd slots stop neither the drawing nor the code.
    EXPECT_NE(form.txtOut->toPlainText().indexOf("GpRectFill"), -1);
    EXPECT_FALSE(form.txtCol->toPlainText().isEmpty());
}
