// The tools and the canvas mouse editing: creation gestures, the rubber band, the select drags.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "editor/CanvasWidget.h"
#include "editor/Form1.h"
#include "support/MakeShape.h"
#include "support/PaneText.h"
#include "support/ScriptedPrompts.h"

namespace vexlin {
namespace {

using testsupport::AsShown;
using testsupport::Shape;

// Calls the form's mouse handlers directly with float positions, so the tests can use halves and
// quarters of a pixel, which QTest's whole-pixel points cannot express.
class Canvas : public ::testing::Test {
protected:
    void Down(float x, float y, int button = 1) { form.Picture1_MouseDown(button, 0, x, y); }
    // Moves pass button 0 even in the middle of a drag, so the handlers must go by their own
    // flags, such as ClickedOnce or MovingPoint, to know that one is under way.
    void Move(float x, float y, int button = 0) { form.Picture1_MouseMove(button, 0, x, y); }
    void Up(float x, float y, int button = 1) { form.Picture1_MouseUp(button, 0, x, y); }
    // Press and release at one point with no move between, so whatever a test sees changed
    // afterwards came from those two events.
    void Click(float x, float y) {
        Down(x, y);
        Up(x, y);
    }
    std::uint32_t Pixel(int x, int y) {
        return static_cast<std::uint32_t>(form.Picture1->Surface().Point(float(x), float(y)));
    }
    std::string Pane() { return form.txtOut->toPlainText().toStdString(); }
    // The pane and the code builder agree, and both hold exactly `code`.
    void ExpectCode(const std::string& code) {
        EXPECT_EQ(form.ReturnCode(), code);
        EXPECT_EQ(Pane(), AsShown(code));
    }
    // Declared before form, so it is constructed first and destroyed last and its scripted answers
    // outlive the window that asks for them.
    testsupport::ScriptedPrompts prompts;
    Form1 form;
    static constexpr std::uint32_t kBlack = 0x000000;
    // Colours are read with blue in the high byte: 0xEBF5F5 is red 245, green 245, blue 235.
    static constexpr std::uint32_t kPaper = 0xEBF5F5;
};

TEST_F(Canvas, LineAtStartTakesTwoPressesAndShowsAtTheNextMove) {
    Click(10.5f, 11.5f);  // rounded half to even: (10, 12)
    EXPECT_TRUE(form.ClickedOnce);
    Move(50.5f, 52);
    EXPECT_EQ(form.Label2[0]->text().toStdString(), "X 50.5");
    EXPECT_EQ(form.Label2[1]->text().toStdString(), "Y 52");
    // The band runs from the rounded start (10, 12) towards (50.5, 52), so about halfway along it
    // passes (30, 32). It is drawn on the canvas but not added to Shapes.
    EXPECT_EQ(Pixel(30, 32), kBlack);  // the band from the first press to the pointer
    EXPECT_EQ(Shapes.size(), 1u);

    Down(100, 120.25f);
    ASSERT_EQ(Shapes.size(), 2u);
    // The start point is stored rounded and the end point as given, so 120.25 survives into the
    // code.
    EXPECT_EQ(Shapes[1], Shape(ShapeLine, 10, 12, Value::Single(100), Value::Single(120.25f)));
    EXPECT_FALSE(form.ClickedOnce);
    EXPECT_EQ(Pane(), "");  // no refresh on the second press
    // The line was completed by the second press, so this release must not append it again or
    // begin another.
    Up(100, 120.25f);
    EXPECT_EQ(Shapes.size(), 2u);
    Move(200, 200);
    // The finished line cannot hide a leftover band at this pixel: at x = 30 it is near y = 12 +
    // 20 * 108 / 90 = 36, four pixels lower.
    EXPECT_EQ(Pixel(30, 32), kPaper);  // the band is gone
    ExpectCode("GpLineDraw  ( &gpDraw[nflip], 10, 12, 100, 120.25, 0);\r\n");
}

TEST_F(Canvas, BoxesAreAppendedOnRelease) {
    // One drag from (px, py) to (rx, ry), then the stored shape and its code. Negative and zero
    // sizes are kept as they come out.
    struct Case {
        std::int16_t tool;
        float px, py, rx, ry;
        std::int16_t x1, y1;
        float w, h;
        const char* code;
    };
    // The corner is rounded but the sizes are taken from the unrounded press: 12 - 2.5 = 9.5 and 4
    // - 3.5 = 0.5. Rectangle code writes the far corner, 60 + -40 = 20, while filled rectangle
    // code writes the sizes themselves.
    const Case cases[] = {
        {ShapeRectangle, 20, 30, 60, 90, 20, 30, 40, 60,
         "GpRectDraw  ( &gpDraw[nflip], 20, 30, 60, 90, 0);\r\n"},
        {ShapeRectangle, 60, 90, 20, 30.5f, 60, 90, -40, -59.5f,
         "GpRectDraw  ( &gpDraw[nflip], 60, 90, 20, 30.5, 0);\r\n"},
        {ShapeRectangle, 7, 8, 7, 8, 7, 8, 0, 0,
         "GpRectDraw  ( &gpDraw[nflip], 7, 8, 7, 8, 0);\r\n"},
        {ShapeFilledRectangle, 2.5f, 3.5f, 12, 4, 2, 4, 9.5f, 0.5f,
         "GpRectFill  (NULL, &gpDraw[nflip], 2, 4, 9.5, 0.5, 0);\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Brings the list back to its single default entry, so that index 1 is the new shape in
        // each case.
        DrawingReset();
        form.Option1_Click(c.tool);
        Down(c.px, c.py);
        Move(c.rx, c.ry);
        EXPECT_EQ(Pixel(int(c.rx), int(c.ry)), kBlack);  // the band's far corner
        EXPECT_EQ(Shapes.size(), 1u);
        Up(c.rx, c.ry);
        ASSERT_EQ(Shapes.size(), 2u);
        EXPECT_EQ(Shapes[1], Shape(c.tool, c.x1, c.y1, Value::Single(c.w), Value::Single(c.h)));
        EXPECT_FALSE(form.ClickedOnce);
        // As with the line, the pane is read after one further move, which brings the refresh.
        Move(0, 0);
        ExpectCode(c.code);
    }
}

TEST_F(Canvas, EllipseFromItsCentreWhenTheToolIsUsed) {
    form.Option1_Click(ShapeEllipse);  // the button stays disabled; the handler still works
    Down(100, 100);
    Up(130, 90);
    ASSERT_EQ(Shapes.size(), 2u);
    // Both expected sizes fit half the sum of the signed distances: (30 - 10) / 2 = 10 here and (0
    // + 30) / 2 = 15 below. The other value is the vertical distance over the horizontal one.
    EXPECT_EQ(Shapes[1],
              Shape(ShapeEllipse, 100, 100, Value::Single(10), Value::Single(10.0f / -30.0f)));
    Down(50, 50);
    Move(50, 80);  // a vertical drag has no aspect: the band and the shape take 0
    Up(50, 80);
    ASSERT_EQ(Shapes.size(), 3u);
    EXPECT_EQ(Shapes[2], Shape(ShapeEllipse, 50, 50, Value::Single(15), Value::Single(0)));
}

TEST_F(Canvas, NewShapesTakeTheCurrentColour) {
    // Three entries make index 2 the last valid one. The third component is blue, which Pixel()
    // returns in the high byte as 0xFF0000.
    Colours.assign(3, ColourData{0, 0, 255});
    form.cColour = 2;
    form.Option1_Click(ShapeFilledRectangle);
    Down(10, 10);
    Move(20, 20);
    EXPECT_EQ(Pixel(15, 15), 0xFF0000u);  // band in GetColour(cColour)
    Up(20, 20);
    ASSERT_EQ(Shapes.size(), 2u);
    // The shape keeps the index into Colours, not the colour itself.
    EXPECT_EQ(Shapes[1].ColourIndex, 2);
}

TEST_F(Canvas, ShapesThatCannotBeStoredAreNotAppended) {
    form.Option1_Click(ShapeRectangle);
    // 40000 is above 32767, the largest signed 16-bit value. The shape is refused, yet the gesture
    // still ends, so the next press starts afresh.
    form.cColour = 40000;  // beyond a 16-bit colour index
    Click(10, 10);
    EXPECT_EQ(Shapes.size(), 1u);
    EXPECT_FALSE(form.ClickedOnce);
    form.cColour = 0;
    Click(40000, 10);  // a position beyond 16 bits
    EXPECT_EQ(Shapes.size(), 1u);
    // The same click within range is accepted, which shows that the two refusals left nothing
    // behind.
    Click(30, 10);
    EXPECT_EQ(Shapes.size(), 2u);
}

TEST_F(Canvas, TextIsAskedOnReleaseAndKeptAsTyped) {
    form.Option1_Click(ShapeText);
    // Answers are used in this order, one for each question. The fourth click finds none left and
    // so counts as a cancel.
    prompts.inputs = {"  Hi there  ", "", "   "};
    Down(5, 5);
    EXPECT_TRUE(form.ClickedOnce);
    Up(40.5f, 51.5f);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "InputBox");
    EXPECT_EQ(prompts.asked[0].text, "Enter text:");
    EXPECT_EQ(prompts.asked[0].title, "Add Text");
    ASSERT_EQ(Shapes.size(), 2u);
    // The position comes from the release, not from the press at (5, 5), and is rounded half to
    // even: 40.5 to 40 and 51.5 to 52.
    EXPECT_EQ(Shapes[1], Shape(ShapeText, 40, 52, Value::Int16(0), Value::Text("  Hi there  ")));
    EXPECT_FALSE(form.ClickedOnce);
    // Drawn at once, without a move.
    ExpectCode("GpTextOut  ( NULL, &gpDraw[nflip], 40, 52, \"  Hi there  \", 0);\r\n");

    for (int i = 0; i < 3; ++i) Click(100, 100);  // empty, blanks only, then a cancel
    EXPECT_EQ(prompts.asked.size(), 4u);
    EXPECT_EQ(Shapes.size(), 2u);
}

TEST_F(Canvas, BlankTextAnswerDoesNotRefresh) {
    form.Option1_Click(ShapeText);
    // This line is in the list but not yet in the pane. A refresh after the blank answer would
    // print its code, so an empty pane proves there was none.
    Shapes.push_back(Shape(ShapeLine, 1, 2, Value::Single(3), Value::Single(4)));
    prompts.inputs = {"  "};
    Click(10, 10);
    EXPECT_EQ(Pane(), "");
}

TEST_F(Canvas, RealMouseEventsOnTheCanvas) {
    form.show();
    form.Option1_Click(ShapeRectangle);
    // The right button with Shift held draws the same box as a plain left press, so the tool
    // depends on neither.
    QTest::mousePress(form.Picture1, Qt::RightButton, Qt::ShiftModifier, QPoint(30, 40));
    QTest::mouseMove(form.Picture1, QPoint(70, 90));
    EXPECT_EQ(form.Label2[0]->text().toStdString(), "X 70");
    QTest::mouseRelease(form.Picture1, Qt::RightButton, Qt::ShiftModifier, QPoint(70, 90));
    ASSERT_EQ(Shapes.size(), 2u);
    EXPECT_EQ(Shapes[1], Shape(ShapeRectangle, 30, 40, Value::Single(40), Value::Single(50)));
    QTest::mouseMove(form.Picture1, QPoint(5, 5));
    ExpectCode("GpRectDraw  ( &gpDraw[nflip], 30, 40, 70, 90, 0);\r\n");
    // (50, 40) lies on the top edge of the finished box, between x = 30 and x = 70, and the
    // pointer has since moved away, so this is the shape and not the band.
    EXPECT_EQ(Pixel(50, 40), kBlack);
}

TEST_F(Canvas, PendingLineSurvivesToolChanges) {
    Click(10, 20);  // a line's first press
    form.Option1_Click(ShapeRectangle);
    Down(100, 100);  // the press point stays the line's
    Move(200, 150);
    EXPECT_EQ(Pixel(10, 20), kBlack);
    EXPECT_EQ(Pixel(200, 150), kBlack);
    Up(200, 150);
    ASSERT_EQ(Shapes.size(), 2u);
    // Measured from the line's pending start, not from the press at (100, 100): 200 - 10 = 190 and
    // 150 - 20 = 130. The release also uses up the pending point.
    EXPECT_EQ(Shapes[1], Shape(ShapeRectangle, 10, 20, Value::Single(190), Value::Single(130)));

    form.Option1_Click(ShapeLine);
    Click(30, 40);
    form.Option1_Click(ToolSelect);
    // Under the select tool neither this click nor the move completes or replaces the pending
    // point (30, 40).
    Click(250, 200);
    Move(260, 210);
    EXPECT_TRUE(form.ClickedOnce);  // no band under select, but still pending
    form.Option1_Click(ShapeLine);
    // Back with the line tool, a single press is enough, since it counts as the line's second one.
    Down(60, 70);
    ASSERT_EQ(Shapes.size(), 3u);
    EXPECT_EQ(Shapes[2], Shape(ShapeLine, 30, 40, Value::Single(60), Value::Single(70)));

    // Under the text tool the pending line gives way to the text.
    Click(1, 2);
    form.Option1_Click(ShapeText);
    prompts.inputs = {"T"};
    Click(80, 90);
    ASSERT_EQ(Shapes.size(), 4u);
    EXPECT_EQ(Shapes[3].ShapeType, ShapeText);
    EXPECT_FALSE(form.ClickedOnce);
}

TEST_F(Canvas, ToolChangeSetsSelectionAndEditMenu) {
    Shapes.push_back(Shape(ShapeRectangle, 10, 10, Value::Single(20), Value::Single(20)));
    form.Option1_Click(ToolSelect);
    EXPECT_TRUE(form.mnuEdit->isEnabled());
    EXPECT_TRUE(form.mnuEdit->menuAction()->isEnabled());
    EXPECT_TRUE(form.Option1[5]->isChecked());
    Click(15, 15);
    // (15, 15) is inside the box, and the selection is its index in Shapes, where 0 is the default
    // entry.
    EXPECT_EQ(form.Seld, 1);
    Click(200, 200);  // a miss keeps the selection
    EXPECT_EQ(form.Seld, 1);
    form.Option1_Click(ShapeLine);
    // Leaving the select tool clears the selection, and coming back does not restore it.
    EXPECT_EQ(form.Seld, -1);
    EXPECT_FALSE(form.mnuEdit->isEnabled());
    form.Option1_Click(ToolSelect);
    EXPECT_EQ(form.Seld, -1);
    EXPECT_TRUE(form.mnuEdit->isEnabled());
}

// Starts each test with the select tool, so shapes can be pushed straight into the list and
// dragged at once. The first one pushed has index 1.
class SelectDrag : public Canvas {
protected:
    void SetUp() override { form.Option1_Click(ToolSelect); }
};

TEST_F(SelectDrag, FirstPointOfARectangleKeepsTheFarCorner) {
    Shapes.push_back(Shape(ShapeRectangle, 10, 10, Value::Single(20), Value::Single(20)));
    // Close to the corner (10, 10) but outside the box, so just the point drag starts and the
    // corner follows the pointer exactly.
    Down(8, 9);
    EXPECT_TRUE(form.MovingPoint);
    EXPECT_FALSE(form.MovingShape);
    Move(5, 8);
    Up(5, 8);
    // The far corner stays at (30, 30), so the sizes become 30 - 5 = 25 and 30 - 8 = 22.
    EXPECT_EQ(Shapes[1], Shape(ShapeRectangle, 5, 8, Value::Single(25), Value::Single(22)));
    EXPECT_FALSE(form.MovingPoint);
}

TEST_F(SelectDrag, FirstPointDragReadsTextSizesAsNumbers) {
    Shapes.push_back(Shape(ShapeFilledRectangle, 10, 10, Value::Text(" 20 "), Value::Text("abc")));
    Down(10, 10);
    // The width " 20 " could be read in spite of its blanks, but the height cannot, and one
    // unreadable size holds back the whole move.
    Move(12, 12);  // a size that spells no number: the shape stays as it is
    EXPECT_EQ(Shapes[1].X1, 10);
    Shapes[1].Value4 = Value::Text("20");
    Move(12, 13);
    // The same drag goes on once the height is readable: 30 - 12 = 18 and 30 - 13 = 17. Sizes that
    // were text come back as Double values.
    EXPECT_EQ(Shapes[1], Shape(ShapeFilledRectangle, 12, 13, Value::Double(18), Value::Double(17)));
}

TEST_F(SelectDrag, BodyDragKeepsTheGrabOffset) {
    Shapes.push_back(Shape(ShapeRectangle, 10, 10, Value::Single(40), Value::Single(40)));
    // Grabbed 5 px right of and 2 px below the corner. That offset is kept, so moving to (30, 40)
    // puts the corner at (25, 38).
    Down(15, 12);
    EXPECT_TRUE(form.MovingShape);
    EXPECT_FALSE(form.MovingPoint);
    EXPECT_EQ(form.Picture1->Pointer(), CanvasPointer::Arrow);
    Move(30, 40);
    EXPECT_EQ(form.Picture1->Pointer(), CanvasPointer::Arrow);  // no hover pointer mid-drag
    Up(30, 40);
    EXPECT_EQ(Shapes[1], Shape(ShapeRectangle, 25, 38, Value::Single(40), Value::Single(40)));
    Move(31, 41);
    ExpectCode("GpRectDraw  ( &gpDraw[nflip], 25, 38, 65, 78, 0);\r\n");
}

TEST_F(SelectDrag, TextGrabbedNearItsAnchorMovesWhole) {
    Shapes.push_back(Shape(ShapeText, 100, 50, Value::Int16(0), Value::Text("Hi")));
    Down(102, 51);
    EXPECT_TRUE(form.MovingPoint);
    EXPECT_TRUE(form.MovingShape);
    EXPECT_EQ(form.Seld, 1);
    Move(120, 70);
    // A text has no far corner to hold still, so although both flags are set it just moves by the
    // grab offset: 120 - 2 = 118 and 70 - 1 = 69. Its values stay unchanged.
    EXPECT_EQ(Shapes[1], Shape(ShapeText, 118, 69, Value::Int16(0), Value::Text("Hi")));
}

TEST_F(SelectDrag, OnePressCanStartTwoDrags) {
    Shapes.push_back(Shape(ShapeRectangle, 10, 10, Value::Single(20), Value::Single(20)));
    Shapes.push_back(Shape(ShapeRectangle, 5, 5, Value::Single(40), Value::Single(40)));
    Shapes.push_back(Shape(ShapeLine, 100, 100, Value::Single(102), Value::Single(101)));
    Down(11, 12);  // near the first point of one box and inside the body of the other
    EXPECT_TRUE(form.MovingPoint && form.MovingShape);
    // When one press takes hold of several shapes, the last of them in the list becomes the
    // selected one.
    EXPECT_EQ(form.Seld, 2);
    Move(21, 22);  // each box by its own rule
    // The first box keeps its far corner at (30, 30) and shrinks to 9 by 8. The second is moved
    // whole by the pointer's travel of 10 px each way.
    EXPECT_EQ(Shapes[1], Shape(ShapeRectangle, 21, 22, Value::Single(9), Value::Single(8)));
    EXPECT_EQ(Shapes[2], Shape(ShapeRectangle, 15, 15, Value::Single(40), Value::Single(40)));
    Up(21, 22);

    Down(101, 100);  // both ends of the short line
    EXPECT_TRUE(form.MovingPoint && form.MovingPoint2);
    EXPECT_EQ(form.Seld, 3);
    Move(50, 60);
    // A line stores its second end as a position, not a size. With both ends held, each lands on
    // the pointer and the line shrinks to a point.
    EXPECT_EQ(Shapes[3], Shape(ShapeLine, 50, 60, Value::Single(50), Value::Single(60)));
}

// Grabbed 2 px inside its first corner, a box starts both the first-point and the whole-shape
// drag. Wherever the pointer ends, in one move or in 1-px steps, the first corner stands at the
// pointer less the grab offset and the far corner at (160, 130), where it was.
TEST_F(SelectDrag, BoxGrabbedInsideAtItsCornerKeepsItsFarCorner) {
    form.show();
    // Builds the expected size in the kind the drag should store, because comparing shapes
    // compares the kinds of their values as well as the numbers.
    auto sized = [](Value::Kind kind, double v) {
        return kind == Value::Kind::Single ? Value::Single(float(v)) : Value::Double(v);
    };
    struct Case {
        std::int16_t type;
        Value w, h;
        Value::Kind kind;  // of the sizes after the drag, as the first-point drag stores them
    };
    const Case cases[] = {
        {ShapeRectangle, Value::Single(60), Value::Single(50), Value::Kind::Single},
        {ShapeFilledRectangle, Value::Text("60"), Value::Text(" 50"), Value::Kind::Double},
        {ShapeEllipse, Value::Int16(60), Value::Int16(50), Value::Kind::Single},
    };
    // These are distances from the press point, not positions. {70, 60} carries the corner past
    // the far one, so the sizes turn negative: 60 - 70 = -10 and 50 - 60 = -10.
    const QPoint ends[] = {{20, 20}, {-15, -25}, {70, 60}};
    for (const Case& c : cases) {
        for (const QPoint end : ends) {
            for (const bool stepped : {true, false}) {
                SCOPED_TRACE(testing::Message() << "type " << c.type << " to " << end.x() << ","
                                                << end.y() << (stepped ? " in steps" : ""));
                DrawingReset();
                Shapes.push_back(Shape(c.type, 100, 80, c.w, c.h));
                QPoint at(102, 82);
                QTest::mousePress(form.Picture1, Qt::LeftButton, {}, at);
                ASSERT_TRUE(form.MovingPoint && form.MovingShape);
                const QPoint to = at + end;
                // Walks one pixel at a time, first across and then down. An error added at each
                // move would build up over these steps but hardly show in a single jump.
                while (stepped && at != to) {
                    if (at.x() != to.x()) at.rx() += at.x() < to.x() ? 1 : -1;
                    else at.ry() += at.y() < to.y() ? 1 : -1;
                    QTest::mouseMove(form.Picture1, at);
                }
                QTest::mouseMove(form.Picture1, to);
                QTest::mouseRelease(form.Picture1, Qt::LeftButton, {}, to);
                // The grab offset of 2 px cancels out, so the corner moves by exactly end: for
                // {20, 20} it stands at (120, 100) with sizes 40 and 30.
                EXPECT_EQ(Shapes[1],
                          Shape(c.type, std::int16_t(100 + end.x()), std::int16_t(80 + end.y()),
                                sized(c.kind, 60 - end.x()), sized(c.kind, 50 - end.y())));
            }
        }
    }
}

TEST_F(SelectDrag, HoverPointers) {
    Shapes.push_back(Shape(ShapeRectangle, 10, 10, Value::Single(40), Value::Single(40)));
    Shapes.push_back(Shape(ShapeLine, 100, 100, Value::Single(150), Value::Single(150)));
    struct Case {
        float x, y;
        CanvasPointer pointer;
    };
    // In order: near the box's first corner, near the line's second end, inside the box, on the
    // middle of the line, and on empty paper. The line's middle gives the plain arrow.
    const Case cases[] = {{12, 8, CanvasPointer::SizeNWSE},
                          {152, 149, CanvasPointer::SizeNWSE},
                          {30, 30, CanvasPointer::SizeAll},
                          {125, 125, CanvasPointer::Arrow},
                          {300, 200, CanvasPointer::Arrow}};
    for (const Case& c : cases) {
        Move(c.x, c.y);
        EXPECT_EQ(form.Picture1->Pointer(), c.pointer) << c.x << "," << c.y;
    }
    form.Option1_Click(ShapeLine);
    // The same point gave SizeAll under the select tool, so hover pointers depend on the tool as
    // well as on the shape below.
    Move(30, 30);
    EXPECT_EQ(form.Picture1->Pointer(), CanvasPointer::Arrow);
}

TEST_F(SelectDrag, ADragWhoseShapeIsGoneMovesNothing) {
    Shapes.push_back(Shape(ShapeText, 100, 50, Value::Int16(0), Value::Text("Hi")));
    Shapes.push_back(Shape(ShapeLine, 100, 50, Value::Single(101), Value::Single(51)));
    Down(100, 50);
    // One press holds the text by its anchor and body and the line by both ends, so the move below
    // meets three drags that all refer to entries no longer there.
    ASSERT_TRUE(form.MovingPoint && form.MovingPoint2 && form.MovingShape);
    Shapes.resize(1);  // deleted while the button is held
    Move(10, 10);
    EXPECT_EQ(Shapes.size(), 1u);
    // The default entry is still in range after the resize and must not be moved in place of the
    // deleted shapes.
    EXPECT_EQ(Shapes[0], ShapeData{});
    Up(10, 10);
}

}  // namespace
}  // namespace vexlin
