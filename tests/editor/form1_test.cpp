// The main window at start, its menus, its caption and the screen-page box.
#include "editor/Form1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "editor/CanvasWidget.h"
#include "support/PaneText.h"

namespace vexlin {
namespace {

// Compares captions as std::string, so a failed check prints readable text and both sides can be
// plain string literals.
std::string Text(const QString& s) { return s.toStdString(); }

using testsupport::AsShown;

// Nothing is clicked, shown or refreshed here, so each value checked is what construction alone
// leaves behind.
TEST(Form1Start, ControlsAndStateAsLoaded) {
    Form1 form;
    EXPECT_EQ(Text(form.windowTitle()), "GP Vexlin (Beta) - [Line] - (Actual Colours)");
    // Button 0 is the one pressed, which agrees with "[Line]" in the caption checked above.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(form.Option1[i]->isChecked(), i == 0) << i;
    EXPECT_FALSE(form.Option1[3]->isEnabled());
    EXPECT_TRUE(form.Option1Group->exclusive());

    const QImage& canvas = form.Picture1->Surface().Image();
    // An assertion rather than an expectation, because on an empty image the loops below would run
    // zero times and leave plain true, passing without looking at a pixel.
    ASSERT_EQ(canvas.size(), QSize(320, 240));
    // The flag also ends both loops at the first wrong pixel, so a bad canvas gives one failure
    // instead of up to 320 * 240 = 76800.
    bool plain = true;
    for (int y = 0; y < canvas.height() && plain; ++y)
        for (int x = 0; x < canvas.width() && plain; ++x)
            plain = canvas.pixel(x, y) == qRgb(245, 245, 235);
    EXPECT_TRUE(plain);

    EXPECT_TRUE(form.txtOut->toPlainText().isEmpty());
    EXPECT_TRUE(form.txtCol->toPlainText().isEmpty());
    // The box shows "nflip" as free text while no list item is selected. Item 0 has the same text,
    // so the index of -1 is what tells the two states apart.
    EXPECT_EQ(Text(form.Combo1->currentText()), "nflip");
    EXPECT_EQ(form.Combo1->currentIndex(), -1);
    const char* const pages[] = {"nflip", "0", "1", "2", "spage", "flip", "flipper"};
    ASSERT_EQ(form.Combo1->count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Text(form.Combo1->itemText(i)), pages[i]);
    EXPECT_FALSE(form.mnuEdit->isEnabled());
    // The menu widget and its entry in the menu bar have separate enabled flags. The second is the
    // one the user sees greyed, so both are checked.
    EXPECT_FALSE(form.mnuEdit->menuAction()->isEnabled());
    EXPECT_FALSE(form.cmdSetMe->isEnabled());
    EXPECT_FALSE(form.Check1->isChecked());
    EXPECT_EQ(Text(form.Label2[0]->text()), "X 0");
    EXPECT_EQ(Text(form.Label2[1]->text()), "Y 0");

    EXPECT_EQ(form.ScreenPage, "nflip");
    EXPECT_EQ(form.cColour, 0);
    // Both global lists start with one default entry at index 0 rather than empty, so the first
    // shape or colour added gets index 1.
    ASSERT_EQ(Shapes.size(), 1u);
    EXPECT_EQ(Shapes[0], ShapeData{});
    ASSERT_EQ(Colours.size(), 1u);
    EXPECT_EQ(Colours[0], ColourData{});
    // The flags follow the order of mnuSimul_Simul, so the last true is "Actual Colours", the same
    // name the caption carries.
    EXPECT_EQ(form.SimulChecks(), (std::array<bool, 4>{false, false, false, true}));
}

TEST(Form1Start, FixedWindowWithItsClientArea) {
    Form1 form;
    // The window is shown first so that its layout has been applied before the central widget is
    // measured.
    form.show();
    EXPECT_EQ(form.centralWidget()->size(), QSize(661, 522));
    // Equal minimum and maximum sizes are what keep the user from resizing the window. The missing
    // maximize button alone would not stop dragging its border.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    // The frame and sprite box tests below take this same grey as "nothing drawn here", so a
    // change of back colour has to be made in those tests too.
    EXPECT_EQ(form.centralWidget()->palette().color(QPalette::Window), QColor(248, 248, 248));
}

TEST(Form1Start, ControlsStandAtTheirPlaces) {
    Form1 form;
    // The rectangles are compared with geometry(), which is relative to the control's parent. A
    // control inside a frame is therefore listed by its offset from that frame, not by its place
    // in the window.
    struct Place {
        QWidget* control;
        QRect rect;
    };
    const Place places[] = {
        {form.Option1[5], {8, 8, 33, 33}},      {form.Option1[0], {8, 48, 33, 33}},
        {form.Option1[1], {8, 80, 33, 33}},     {form.Option1[2], {8, 112, 33, 33}},
        {form.Option1[3], {8, 144, 33, 33}},    {form.Option1[4], {8, 176, 33, 33}},
        {form.Label2[0], {8, 288, 41, 17}},     {form.Label2[1], {8, 304, 41, 17}},
        {form.Picture2, {56, 0, 417, 321}},     {form.Picture1, {102, 35, 320, 240}},
        {form.Label3[0], {40, 336, 17, 89}},    {form.txtOut, {56, 328, 601, 97}},
        {form.Label3[1], {40, 432, 17, 89}},    {form.txtCol, {56, 432, 601, 81}},
        {form.Frame1[0], {488, 8, 161, 113}},   {form.Frame1[1], {488, 128, 161, 113}},
        {form.Frame1[2], {488, 248, 161, 65}},  {form.Check1, {8, 24, 145, 17}},
        {form.Label1[0], {8, 40, 145, 33}},     {form.cmdSetMe, {8, 72, 145, 25}},
        {form.Label1[1], {8, 16, 145, 17}},     {form.Combo1, {8, 32, 145, 21}},
        {form.Command3, {16, 16, 25, 25}},      {form.picColour, {40, 16, 79, 25}},
        {form.Command4, {120, 16, 25, 25}},     {form.lblDescColour, {0, 40, 161, 17}},
        {form.lblColour[0], {20, 56, 41, 15}},  {form.lblColour[1], {60, 56, 41, 15}},
        {form.lblColour[2], {100, 56, 41, 15}}, {form.Command5, {16, 80, 129, 25}},
    };
    for (const Place& p : places) {
        // The class name is added because a mismatch would otherwise print two rectangles with no
        // hint of which kind of control is wrong.
        EXPECT_EQ(p.control->geometry(), p.rect) << Text(p.control->metaObject()->className());
    }
    const char* const tips[] = {
        "Line", "Rectangle",       "Filled Rectangle", "Ellipse (experimental)",
        "Text", "Select/Move/Edit"};
    // The tips are in button order. The caption tests expect these same words between the first
    // brackets, for instance "Select/Move/Edit" for button 5.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(form.Option1[i]->toolTip()), tips[i]);
    EXPECT_EQ(Text(form.Label3[0]->text()), "S H A P E S");
    EXPECT_EQ(Text(form.Label3[1]->text()), "C O L O U R");
    EXPECT_EQ(Text(form.Frame1[0]->title()), "Colours");
    EXPECT_EQ(Text(form.Frame1[1]->title()), "Sprite");
    EXPECT_EQ(Text(form.Frame1[2]->title()), "Screenpage");
    EXPECT_EQ(Text(form.Check1->text()), "This is a sprite");
    EXPECT_EQ(Text(form.cmdSetMe->text()), "Set meX, meY hot spot");
    EXPECT_EQ(Text(form.Label1[1]->text()), "Draw to page:");
    EXPECT_EQ(Text(form.lblDescColour->text()), "Custom 0");
    for (QPlainTextEdit* pane : {form.txtOut, form.txtCol}) {
        EXPECT_EQ(pane->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_EQ(pane->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // QFontInfo describes the font the system really matched, while font() further down
        // returns the one asked for. Checking both catches a proportional substitute that still
        // reports the requested family name.
        EXPECT_TRUE(QFontInfo(pane->font()).fixedPitch());
        // The expected family depends on the machine: Fixedsys where it is installed, Courier New
        // elsewhere. The test asks the font database instead of assuming one of them.
        const bool fixedsys = QFontDatabase::hasFamily("Fixedsys");
        EXPECT_EQ(Text(pane->font().family()), fixedsys ? "Fixedsys" : "Courier New");
        EXPECT_EQ(pane->font().pointSizeF(), 9.0);
    }
}

// Each frame draws its caption on its top line, so the controls placed from the frame's top edge
// stand inside its border, on the window's back colour.
TEST(Form1Start, FramesHoldTheirControlsInsideTheirBorders) {
    Form1 form;
    const QColor back(248, 248, 248);
    for (QGroupBox* frame : form.Frame1) {
        SCOPED_TRACE(Text(frame->title()));
        // contentsRect() is the area the style leaves free within the border and caption. The test
        // holds the frame's painting and the placement of its controls to that one rectangle.
        const QRect inside = frame->contentsRect();
        // A new QImage has undefined pixels. The DrawWindowBackground flag in the render call
        // fills them first, and leaving out DrawChildren keeps the controls from being mistaken
        // for border or caption.
        QImage bare(frame->size(), QImage::Format_RGB32);
        frame->render(&bare, {}, {}, QWidget::DrawWindowBackground);  // without its controls
        bool plain = true;
        // The comparisons use <= because QRect::bottom() and right() name the last row and column
        // inside the rectangle, not the ones after it.
        for (int y = inside.top(); y <= inside.bottom() && plain; ++y)
            for (int x = inside.left(); x <= inside.right() && plain; ++x)
                plain = bare.pixelColor(x, y) == back;
        EXPECT_TRUE(plain) << "no line, caption or tint inside the border";

        // Walking out of the inside meets a line on every side; the top one within the caption.
        const auto lineFrom = [&](QPoint at, QPoint step) {
            // Returns the first pixel that differs from the back colour. Leaving the image without
            // meeting one gives (-1, -1), which fails each of the checks on the results below.
            for (; bare.rect().contains(at); at += step) {
                if (bare.pixelColor(at) != back) return at;
            }
            return QPoint(-1, -1);
        };
        // The side and bottom walks start one pixel outside the free area, at its middle, and go
        // straight outwards.
        const QPoint mid = inside.center();
        EXPECT_GE(lineFrom({inside.left() - 1, mid.y()}, {-1, 0}).x(), 0);
        EXPECT_GE(lineFrom({inside.right() + 1, mid.y()}, {1, 0}).x(), 0);
        EXPECT_GE(lineFrom({mid.x(), inside.bottom() + 1}, {0, 1}).y(), 0);
        // This walk goes up in a column 4 px in from the right edge. A result above 0 but below
        // the font height means the line runs through the caption's text row, not along the
        // image's top edge.
        const int top = lineFrom({inside.right() - 4, inside.top() - 1}, {0, -1}).y();
        EXPECT_GT(top, 0);
        EXPECT_LT(top, QFontMetrics(frame->font()).height());

        // Direct children are enough and also necessary: the geometry of a deeper widget would be
        // relative to some other parent and could not be compared with the frame's own rectangle.
        for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QRect shown = control->geometry();
            // A transparent label may span the frame; only its text shows there.
            auto* label = qobject_cast<QLabel*>(control);
            if (label && !label->autoFillBackground()) {
                // alignment() does not include word wrap, so the flag is added by hand. Without it
                // a wrapped label would be measured as one long line and seem to leave the frame.
                const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
                // The text is measured in the label's own coordinates, then moved by the label's
                // position to make it comparable with inside, which is in the frame's coordinates.
                shown = label->fontMetrics()
                            .boundingRect(label->contentsRect(), int(label->alignment()) | wrap,
                                          label->text())
                            .translated(label->pos());
            }
            EXPECT_TRUE(inside.contains(shown)) << Text(control->metaObject()->className())
                                                << " at " << shown.x() << ", " << shown.y();
        }
    }
}

TEST(Form1Start, SpriteBoxCaptionStartsAtItsLeftEdgeAndItsBoxStandsAtTheRightEnd) {
    Form1 form;
    QCheckBox* box = form.Check1;
    const QImage shown = box->grab().toImage();
    // Both start outside the image, so a box that draws nothing keeps first = width and last = -1
    // and fails both checks below.
    int first = shown.width(), last = -1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixelColor(x, y) == QColor(248, 248, 248)) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    // One pixel of slack is allowed at each end. With the box 145 px wide, something must be drawn
    // in column 0 or 1 and again in column 143 or 144.
    EXPECT_LE(first, 1);
    EXPECT_GE(last, shown.width() - 2);
    // A click on the box or on the caption toggles it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    // The button is disabled at start, so its being enabled shows that the click also ran the
    // form's own handling, not just the check mark.
    EXPECT_TRUE(form.cmdSetMe->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_FALSE(box->isChecked());
}

TEST(Form1Menus, CaptionsShortcutsAndStates) {
    Form1 form;
    // One row of the expected menu state. An item without a shortcut is compared with an empty
    // QKeySequence, so a shortcut added by accident fails as well.
    struct Item {
        QAction* action;
        const char* caption;
        QKeySequence shortcut;
        bool enabled, checked;
    };
    const QKeySequence none;
    // A single & marks the mnemonic letter and && shows one ampersand. Delete, Edit Shape Data and
    // Change Shape Colour are enabled in their own right although the Edit menu holding them is
    // off.
    const Item items[] = {
        {form.mnuFile->menuAction(), "&File", none, true, false},
        {form.mnuFile_New, "&New Drawing", QKeySequence("Ctrl+N"), true, false},
        {form.mnuFile_Open, "&Open Drawing && Colours...", QKeySequence("Ctrl+O"), true, false},
        {form.mnuFile_Save, "&Save Drawing && Colours...", QKeySequence("Ctrl+S"), true, false},
        {form.mnuFile_Quit, "E&xit", none, true, false},
        {form.mnuEdit->menuAction(), "&Edit", none, false, false},
        {form.mnuEdit_Delete, "&Delete Selected Shape", QKeySequence("Del"), true, false},
        {form.mnuEdit_EditShape, "&Edit Shape Data...", QKeySequence("Ctrl+E"), true, false},
        {form.mnuEdit_Front, "Bring To &Front", QKeySequence("Ctrl+F"), false, false},
        {form.mnuEdit_Back, "Send To &Back", QKeySequence("Ctrl+B"), false, false},
        {form.mnuEdit_ChangeColour, "&Change Shape Colour", QKeySequence("Shift+Ins"), true, false},
        {form.mnuOptions->menuAction(), "&Options", none, true, false},
        {form.mnuOptions_Load, "&Load Colours From File...", QKeySequence("F2"), true, false},
        {form.mnuOptions_Save, "&Save Colour File...", QKeySequence("F3"), true, false},
        {form.mnuOptions_Add, "&Add Colour...", QKeySequence("F4"), true, false},
        {form.mnuOptions_ClearColours, "&Clear Colours", none, true, false},
        {form.mnuOptions_Refresh, "&Refresh", QKeySequence("F5"), true, false},
        {form.mnuOptions_Simul->menuAction(), "&Simulate", none, true, false},
        {form.mnuSimul_Simul[0], "Original GP32 (poor light)", QKeySequence("F6"), true, false},
        {form.mnuSimul_Simul[1], "Original GP32 (good light)", QKeySequence("F7"), true, false},
        {form.mnuSimul_Simul[2], "Backlit GP32", QKeySequence("F8"), true, false},
        {form.mnuSimul_Simul[3], "Actual Colours", QKeySequence("F9"), true, true},
        {form.mnuHelp->menuAction(), "&Help", none, true, false},
        {form.mnuHelp_About, "&About...", QKeySequence("F1"), true, false},
        {form.mnuHelp_Guide, "&Online guide...", QKeySequence("Ctrl+F1"), true, false},
    };
    for (const Item& it : items) {
        SCOPED_TRACE(it.caption);
        EXPECT_EQ(Text(it.action->text()), it.caption);
        EXPECT_EQ(it.action->shortcut(), it.shortcut);
        EXPECT_EQ(it.action->isEnabled(), it.enabled);
        EXPECT_EQ(it.action->isChecked(), it.checked);
    }
    for (QAction* simul : form.mnuSimul_Simul) {
        EXPECT_TRUE(simul->isCheckable());
        // With no action group Qt does not make the items exclusive, so several can be checked at
        // once or none. The caption test relies on both states.
        EXPECT_EQ(simul->actionGroup(), nullptr);
    }
    // Separators after Save Drawing, Send To Back and Clear Colours.
    const auto separatorAfter = [](QMenu* menu, QAction* item) {
        const QList<QAction*> all = menu->actions();
        // indexOf() gives -1 for an item missing from the menu. Without the at >= 0 test, entry 0
        // would then be examined, and the size test guards an item that stands last.
        const qsizetype at = all.indexOf(item);
        return at >= 0 && at + 1 < all.size() && all[at + 1]->isSeparator();
    };
    EXPECT_TRUE(separatorAfter(form.mnuFile, form.mnuFile_Save));
    EXPECT_TRUE(separatorAfter(form.mnuEdit, form.mnuEdit_Back));
    EXPECT_TRUE(separatorAfter(form.mnuOptions, form.mnuOptions_ClearColours));
}

TEST(Form1Menus, EditShortcutsWorkOnlyWhileTheEditMenuIsOn) {
    Form1 form;
    form.show();
    form.activateWindow();
    // Shortcuts are delivered to the active window, so the key presses below would prove nothing
    // before activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Picture1->setFocus();
    // The spy counts real activations. The first key press must leave it at 0 even though the
    // Delete action itself is enabled, because its menu is off.
    QSignalSpy deletes(form.mnuEdit_Delete, &QAction::triggered);
    QTest::keyClick(form.Picture1, Qt::Key_Delete);
    EXPECT_EQ(deletes.count(), 0);
    // Choosing the select tool turns the Edit menu on, and the same key on the same widget now
    // triggers the action once.
    form.Option1_Click(ToolSelect);
    QTest::keyClick(form.Picture1, Qt::Key_Delete);
    EXPECT_EQ(deletes.count(), 1);
}

// The code panes are stops on the Tab chain like any other control: Tab and Shift+Tab move the
// focus into and out of each, and type nothing into the code.
TEST(Form1Keys, TabMovesIntoAndOutOfBothCodePanes) {
    Form1 form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Pushing into the list does not touch the panes. The refresh that follows fills both, so Tab
    // is tried on panes that really hold code.
    Shapes.push_back({ShapeLine, 10, 20, Value::Single(100), Value::Single(120), 3});
    form.RefreshImg();
    const std::string shapeCode = Text(form.txtOut->toPlainText());
    const std::string colourCode = Text(form.txtCol->toPlainText());
    ASSERT_FALSE(shapeCode.empty());
    ASSERT_FALSE(colourCode.empty());
    // A function rather than a stored pointer, since each key press may move the focus.
    const auto focus = [] { return QApplication::focusWidget(); };
    const auto press = [&](Qt::Key key) {
        // The key goes to whatever has the focus now, as from a keyboard, and Backtab is sent with
        // Shift held. Both panes are compared after each press, so a tab typed into either is
        // caught at the step that typed it.
        QTest::keyClick(focus(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(Text(form.txtOut->toPlainText()), shapeCode);
        EXPECT_EQ(Text(form.txtCol->toPlainText()), colourCode);
    };

    // From the tool buttons the keyboard alone reaches the shape pane and then the palette pane.
    QTest::mouseClick(form.Option1[ToolSelect], Qt::LeftButton);
    ASSERT_EQ(focus(), form.Option1[ToolSelect]);
    // The limit of 10 presses turns a broken chain into a failed assertion below instead of an
    // endless loop.
    for (int i = 0; i < 10 && focus() != form.txtOut; ++i) press(Qt::Key_Tab);
    ASSERT_EQ(focus(), form.txtOut);
    press(Qt::Key_Tab);
    ASSERT_EQ(focus(), form.txtCol);
    press(Qt::Key_Tab);
    // Which control follows is left open. It only has to be outside both panes and still in this
    // window.
    QWidget* after = focus();
    EXPECT_NE(after, form.txtCol);
    EXPECT_NE(after, form.txtOut);
    EXPECT_EQ(after->window(), &form);

    press(Qt::Key_Backtab);
    EXPECT_EQ(focus(), form.txtCol);
    press(Qt::Key_Backtab);
    EXPECT_EQ(focus(), form.txtOut);
    press(Qt::Key_Backtab);
    QWidget* before = focus();
    EXPECT_NE(before, form.txtOut);
    EXPECT_NE(before, form.txtCol);
    // Stepping forward again from the control before the shape pane returns to it, so the chain
    // reads the same in both directions.
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), form.txtOut);
}

TEST(Form1Caption, FollowsToolAndSimulation) {
    Form1 form;
    form.Option1_Click(1);
    form.mnuSimul_Simul[3]->setChecked(false);
    form.mnuSimul_Simul[2]->setChecked(true);
    // Checking an item from code is followed by an explicit caption update here, while the tool
    // change further down renews the caption by itself.
    form.AutoSetCaption();
    EXPECT_EQ(Text(form.windowTitle()), "GP Vexlin (Beta) - [Rectangle] - (Backlit GP32)");
    form.Option1_Click(ToolSelect);
    EXPECT_EQ(Text(form.windowTitle()), "GP Vexlin (Beta) - [Select/Move/Edit] - (Backlit GP32)");

    // The last checked item wins; none checked reads "GP32".
    form.mnuSimul_Simul[0]->setChecked(true);
    form.AutoSetCaption();
    EXPECT_EQ(Text(form.windowTitle()), "GP Vexlin (Beta) - [Select/Move/Edit] - (Backlit GP32)");
    // Items 0 and 2 were both checked just above, and index 2 gave the name. Clearing them all
    // leads to the fallback name.
    for (QAction* item : form.mnuSimul_Simul) item->setChecked(false);
    form.AutoSetCaption();
    EXPECT_EQ(Text(form.windowTitle()), "GP Vexlin (Beta) - [Select/Move/Edit] - (GP32)");
}

TEST(Form1Caption, ToolButtonClickRunsTheToolChange) {
    Form1 form;
    QTest::mouseClick(form.Option1[4], Qt::LeftButton);
    // A button's index is also the tool's number: button 4 selects ShapeText. The mouse handling
    // stores that number as the new shape's type.
    EXPECT_EQ(form.Tool, ShapeText);
    EXPECT_EQ(Text(form.windowTitle()), "GP Vexlin (Beta) - [Text] - (Actual Colours)");
    QTest::mouseClick(form.Option1[3], Qt::LeftButton);  // disabled: nothing happens
    EXPECT_EQ(form.Tool, ShapeText);
    EXPECT_TRUE(form.Option1[4]->isChecked());
}

// Gives each test a shown, active window with one line in the drawing and the focus in the page
// box, so that real key presses reach the edit field.
class ScreenPageBox : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // Added without a refresh, so the pane can show this line's code only once an edit of the
        // page has refreshed it.
        Shapes.push_back({ShapeLine, 10, 20, Value::Single(100), Value::Single(120), 3});
        edit = form.Combo1->lineEdit();
        edit->setFocus();
    }
    std::string Pane() { return Text(form.txtOut->toPlainText()); }
    // Expected code for the line pushed in SetUp, with the page name inserted as it is. The form's
    // builder must match it exactly, line end included; the pane is compared through AsShown.
    std::string LineOnPage(const std::string& page) {
        return "GpLineDraw  ( &gpDraw[" + page + "], 10, 20, 100, 120, 3);\r\n";
    }

    Form1 form;
    // Belongs to the combo box. It is fetched in SetUp and must not be deleted here.
    QLineEdit* edit = nullptr;
};

TEST_F(ScreenPageBox, TypingKeepsTheCaretAndRefreshes) {
    form.Combo1->setEditText("spage");
    edit->setCursorPosition(5);
    QTest::keyClick(edit, Qt::Key_2);
    EXPECT_EQ(form.ScreenPage, "spage2");
    // Each key refreshes the drawing and its code. Had that refresh written the text back into the
    // box, the caret could have jumped, so its place is checked after a key at the end and one in
    // the middle.
    EXPECT_EQ(edit->cursorPosition(), 6);
    EXPECT_EQ(form.ReturnCode(), LineOnPage("spage2"));
    EXPECT_EQ(Pane(), AsShown(LineOnPage("spage2")));

    edit->setCursorPosition(1);  // typing in the middle leaves the caret after the new letter
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(form.ScreenPage, "sxpage2");
    EXPECT_EQ(edit->cursorPosition(), 2);
    EXPECT_EQ(form.Combo1->count(), 7);
}

TEST_F(ScreenPageBox, AnyTextIsTakenAsTyped) {
    // Selecting all first lets one key empty the box in a single edit. An empty page name is
    // accepted and gives "gpDraw[]" in the code.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(form.ScreenPage, "");
    EXPECT_EQ(Pane(), AsShown(LineOnPage("")));
    QTest::keyClicks(edit, " flip ");
    EXPECT_EQ(form.ScreenPage, " flip ");
    EXPECT_EQ(Pane(), AsShown(LineOnPage(" flip ")));
    QTest::keyClick(edit, Qt::Key_Return);  // Enter adds no item to the list
    EXPECT_EQ(form.Combo1->count(), 7);
    EXPECT_EQ(form.ScreenPage, " flip ");
}

TEST_F(ScreenPageBox, ChoosingAnItemSetsThePage) {
    form.Combo1->setCurrentIndex(6);
    EXPECT_EQ(form.ScreenPage, "nflip");  // only the user's choice counts
    // Qt emits textActivated when the user picks an item, not when code sets the index. Emitting
    // it by hand stands for that choice, and item 6 is "flipper".
    emit form.Combo1->textActivated(form.Combo1->currentText());
    EXPECT_EQ(form.ScreenPage, "flipper");
    EXPECT_EQ(Pane(), AsShown(LineOnPage("flipper")));
}

}  // namespace
}  // namespace vexlin
