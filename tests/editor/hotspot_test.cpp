// The sprite box and placing the hot spot on the canvas.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "editor/CanvasWidget.h"
#include "editor/Form1.h"
#include "support/ScriptedPrompts.h"

namespace vexlin {
namespace {

// Drives the form through checking the sprite box, starting a placing and using the mouse on the
// canvas, then reads back the hot spot, the marker's pixels and the generated code. The code is
// relative to the hot spot while the box is checked and absolute otherwise. Shapes is a global
// list shared by form and tests, so SetUp adds its line after the form member has been
// constructed. Without StartPlacing, the mouse calls go to the current tool instead.
class HotSpot : public ::testing::Test {
protected:
    void SetUp() override {
        Shapes.push_back({ShapeLine, 10, 20, Value::Single(100), Value::Single(120), 3});
    }
    std::uint32_t Pixel(float x, float y) {
        return static_cast<std::uint32_t>(form.Picture1->Surface().Point(x, y));
    }
    // The shape code and its pane, which keeps lines without their CR.
    void ExpectCode(const std::string& line) {
        EXPECT_EQ(form.ReturnCode(), line + "\r\n");
        EXPECT_EQ(form.txtOut->toPlainText().toStdString(), line + "\n");
    }
    void StartPlacing() {
        // The box comes first because the button is disabled until it is checked. This click is a
        // toggle, so a second call of StartPlacing unchecks the box.
        QTest::mouseClick(form.Check1, Qt::LeftButton);
        QTest::mouseClick(form.cmdSetMe, Qt::LeftButton);
    }

    testsupport::ScriptedPrompts prompts;
    Form1 form;
    // Colour numbers hold red in the lowest byte.
    static constexpr std::uint32_t kRed = 0x0000FF;
};

TEST_F(HotSpot, SpriteBoxShowsTheMarkerAndSwitchesTheCode) {
    QTest::mouseClick(form.Check1, Qt::LeftButton);
    EXPECT_TRUE(form.Check1->isChecked());
    EXPECT_TRUE(form.HotPoint);
    EXPECT_TRUE(form.cmdSetMe->isEnabled());
    EXPECT_EQ(Pixel(2, 0), kRed);  // marker at (0, 0) before any placing
    ExpectCode("GpLineDraw  ( &gpDraw[nflip], meX + 10, meY + 20, meX +  100, meY +  120, 3);");

    QTest::mouseClick(form.Check1, Qt::LeftButton);
    EXPECT_FALSE(form.HotPoint);
    EXPECT_FALSE(form.cmdSetMe->isEnabled());
    EXPECT_NE(Pixel(2, 0), kRed);
    ExpectCode("GpLineDraw  ( &gpDraw[nflip], 10, 20, 100, 120, 3);");
}

TEST_F(HotSpot, PlacingFollowsThePointerAndEndsOnRelease) {
    form.Option1_Click(ToolSelect);
    StartPlacing();
    EXPECT_TRUE(form.SettingHotSpot);
    EXPECT_EQ(form.Picture1->Pointer(), CanvasPointer::Crosshair);

    form.Picture1_MouseMove(0, 0, 50, 60.5f);
    EXPECT_EQ(form.Label2[0]->text().toStdString(), "X 50");
    EXPECT_EQ(form.Label2[1]->text().toStdString(), "Y 60.5");
    EXPECT_EQ(form.hpX, 50);
    EXPECT_EQ(form.hpY, 60.5f);
    // The marker's right arm reaches two pixels from its centre, and 60.5 rounds half to even, so
    // this is (50 + 2, 60). hpY itself keeps the fraction.
    EXPECT_EQ(Pixel(52, 60), kRed);
    EXPECT_EQ(form.Picture1->Pointer(), CanvasPointer::Crosshair);

    form.Picture1_MouseDown(1, 0, 10, 20);  // on the line's first point: no hit test runs
    EXPECT_EQ(form.hpX, 10);
    EXPECT_FALSE(form.MovingPoint);
    EXPECT_EQ(form.Seld, 0);
    // The release point replaces the press point. With the spot at (15, 25) the start 10, 20
    // becomes -5, -5 and the end 100, 120 becomes 85, 95.
    form.Picture1_MouseUp(1, 0, 15, 25);
    EXPECT_FALSE(form.SettingHotSpot);
    EXPECT_EQ(form.hpX, 15);
    EXPECT_EQ(form.hpY, 25);
    EXPECT_EQ(Shapes.size(), 2u);
    ExpectCode("GpLineDraw  ( &gpDraw[nflip], meX - 5, meY - 5, meX +  85, meY +  95, 3);");
    EXPECT_EQ(form.Picture1->Pointer(), CanvasPointer::Crosshair);  // until the next move
    form.Picture1_MouseMove(0, 0, 200, 200);
    EXPECT_EQ(form.Picture1->Pointer(), CanvasPointer::Arrow);
}

TEST_F(HotSpot, PlacingCreatesNothingAndAsksNothing) {
    // Under the text tool a release normally asks for a text, so events leaking through to the
    // tool would show in the prompts or the shape count.
    form.Option1_Click(ShapeText);
    StartPlacing();
    form.Picture1_MouseDown(1, 0, 30, 30);
    form.Picture1_MouseUp(1, 0, 30, 30);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(Shapes.size(), 2u);
    EXPECT_FALSE(form.ClickedOnce);
}

TEST_F(HotSpot, ReleaseOutsideTheCanvasIsKeptUnclamped) {
    form.show();
    StartPlacing();
    QTest::mousePress(form.Picture1, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseMove(form.Picture1, QPoint(-5, 300));
    QTest::mouseRelease(form.Picture1, Qt::LeftButton, {}, QPoint(-5, 300));
    EXPECT_FALSE(form.SettingHotSpot);
    EXPECT_EQ(form.hpX, -5);
    EXPECT_EQ(form.hpY, 300);
    // 10 + 5 = 15 and 20 - 300 = -280. The end pair has a fixed plus sign before its number, hence
    // + -180 for 120 - 300.
    ExpectCode("GpLineDraw  ( &gpDraw[nflip], meX + 15, meY - 280, meX +  105, meY + -180, 3);");
}

TEST_F(HotSpot, UncheckingKeepsTheSpotAndPlacingGoesOn) {
    StartPlacing();
    form.Picture1_MouseUp(1, 0, 70, 80);
    StartPlacing();  // unchecks the box, then the button is disabled: no new placing
    EXPECT_FALSE(form.Check1->isChecked());
    EXPECT_FALSE(form.SettingHotSpot);
    // Calling the handler directly bypasses the disabled button, so placing is under way although
    // the box is unchecked.
    form.cmdSetMe_Click();  // placing started before the box was unchecked
    form.Picture1_MouseUp(1, 0, 90, 95);
    EXPECT_FALSE(form.SettingHotSpot);
    EXPECT_EQ(form.hpX, 90);
    QTest::mouseClick(form.Check1, Qt::LeftButton);
    EXPECT_EQ(Pixel(92, 95), kRed);  // shown again where it was placed
}

TEST_F(HotSpot, PendingLineWaitsForPlacing) {
    form.Picture1_MouseDown(1, 0, 30, 40);
    form.Picture1_MouseUp(1, 0, 30, 40);
    StartPlacing();
    form.Picture1_MouseMove(0, 0, 200, 100);
    // Midpoint of (30, 40) and (200, 100), where the pending line's band would run.
    EXPECT_NE(Pixel(115, 70), 0u);  // no band while placing
    form.Picture1_MouseDown(1, 0, 200, 100);
    form.Picture1_MouseUp(1, 0, 200, 100);
    EXPECT_TRUE(form.ClickedOnce);
    form.Picture1_MouseMove(0, 0, 230, 40);
    EXPECT_EQ(Pixel(130, 40), 0u);  // the band is back
    form.Picture1_MouseDown(1, 0, 230, 40);
    ASSERT_EQ(Shapes.size(), 3u);
    EXPECT_EQ(Shapes[2].X1, 30);
    EXPECT_EQ(Shapes[2].Value3, Value::Single(230));
}

}  // namespace
}  // namespace vexlin
