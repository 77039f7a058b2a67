/*
 * Exercises deletion, the shape data dialog and the item states of the Edit menu on a real Form1.
 * The drawing lives outside the form in Shapes, with a sentinel at index 0, and Seld is an index
 * into it that selects a shape from 1 up to the last element. One fixture calls handlers and
 * actions directly; the one derived from it sends mouse and key events to the shown window, where
 * the focus decides what a key does. A modal driver rejects dialogs as they open, so that tests
 * can count them without blocking.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "editor/CanvasWidget.h"
#include "editor/Form1.h"
#include "editor/frmData.h"
#include "platform/Modal.h"
#include "support/ScriptedPrompts.h"

using namespace vexlin;

namespace {

ShapeData LineAt(std::int16_t x) {
    return {ShapeLine, x, 20, Value::Single(float(x) + 5), Value::Single(25), 0};
}

// After SetUp the line starting at x = 10 * i has index i, for i from 1 to 4. This relies on
// Shapes holding just the sentinel when SetUp begins.
class EditMenu : public ::testing::Test {
protected:
    void SetUp() override {
        // Rejecting closes the dialog, so RunModal can return, and the counter tells whether a
        // handler opened one. The lambda holds this, so TearDown has to remove it before the
        // fixture is destroyed.
        platform::SetModalDriver([this](QDialog& d) {
            ++dialogsShown;
            d.reject();
        });
        Shapes.push_back(LineAt(10));
        Shapes.push_back(LineAt(20));
        Shapes.push_back(LineAt(30));
        Shapes.push_back(LineAt(40));
        // Has to come before a test sets Seld, because a change of tool can drop the selection.
        form.Option1_Click(ToolSelect);
        form.RefreshImg();
    }
    void TearDown() override { platform::SetModalDriver(nullptr); }

    std::string ShapeCode() const { return form.txtOut->toPlainText().toStdString(); }

    testsupport::ScriptedPrompts prompts;
    Form1 form;
    int dialogsShown = 0;
};

// Seld is a position, not a link to a shape: erasing index 2 moves the line at 30 down into it, so
// the unchanged 2 now selects that follower.
TEST_F(EditMenu, DeleteKeepsSeldAndSelectsTheFollower) {
    form.Seld = 2;
    form.mnuEdit_Delete_Click();
    ASSERT_EQ(Shapes.size(), 4u);
    EXPECT_EQ(Shapes[0].ShapeType, ShapeNone);
    EXPECT_EQ(Shapes[1], LineAt(10));
    EXPECT_EQ(Shapes[2], LineAt(30));
    EXPECT_EQ(Shapes[3], LineAt(40));
    EXPECT_EQ(form.Seld, 2);
    // The deleted shape's call leaves the code at once; the follower is drawn as selected.
    EXPECT_EQ(ShapeCode().find("[nflip], 20, "), std::string::npos);
    EXPECT_NE(ShapeCode().find("[nflip], 30, "), std::string::npos);
    // The colour is packed 0x00BBGGRR, so 0x00FFFF is full green and full red. The probe sits 3
    // pixels left of the follower's first point, (30, 20).
    EXPECT_EQ(form.Picture1->Surface().Point(30 - 3, 20), 0x00FFFF);  // yellow outer box
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(EditMenu, DeletingTheLastShapeLeavesNothingSelected) {
    form.Seld = 4;
    form.mnuEdit_Delete_Click();
    ASSERT_EQ(Shapes.size(), 4u);
    EXPECT_EQ(Shapes[3], LineAt(30));
    EXPECT_EQ(form.Seld, 4);
    // Seld now lies past the end: a further Delete must not take the unselected last shape.
    form.mnuEdit_Delete_Click();
    EXPECT_EQ(Shapes.size(), 4u);
    form.mnuEdit_EditShape_Click();
    EXPECT_EQ(dialogsShown, 0);
    form.mnuEdit_Click();
    EXPECT_FALSE(form.mnuEdit_EditShape->isEnabled());
}

TEST_F(EditMenu, DeletingTheOnlyShapeLeavesTheSentinel) {
    DrawingReset();
    Shapes.push_back(LineAt(10));
    form.Seld = 1;
    form.mnuEdit_Delete_Click();
    ASSERT_EQ(Shapes.size(), 1u);
    EXPECT_EQ(Shapes[0].ShapeType, ShapeNone);
    EXPECT_EQ(form.Seld, 1);
    EXPECT_EQ(ShapeCode(), "");
    // Seld 1 is past the end of a list of one, so a second Delete must leave the sentinel in
    // place.
    form.mnuEdit_Delete_Click();
    EXPECT_EQ(Shapes.size(), 1u);
}

TEST_F(EditMenu, NoSelectionMeansNoDeletionAndNoDialog) {
    const auto before = Shapes;
    // With five elements, -1 means no selection, 0 is the sentinel, 5 the first index past the end
    // and 1000 far beyond it.
    for (std::int32_t seld : {-1, 0, 5, 1000}) {
        SCOPED_TRACE(seld);
        form.Seld = seld;
        // Called directly, the handlers are not shielded by a greyed menu item and must check the
        // range of Seld themselves.
        form.mnuEdit_Delete_Click();
        form.mnuEdit_EditShape_Click();
        form.mnuEdit_Click();
        EXPECT_EQ(Shapes, before);
        EXPECT_EQ(dialogsShown, 0);
        EXPECT_FALSE(form.mnuEdit_EditShape->isEnabled());
    }
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(EditMenu, OpeningTheMenuEnablesEditShapeDataOnlyOnAShape) {
    struct Case {
        std::int32_t seld;
        bool enabled;
    } cases[] = {{3, true}, {1, true}, {4, true}, {-1, false}, {0, false}, {5, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.seld);
        form.Seld = c.seld;
        form.mnuEdit_Click();
        EXPECT_EQ(form.mnuEdit_EditShape->isEnabled(), c.enabled);
        // Delete stays enabled without a selection too; its handler then does nothing.
        EXPECT_TRUE(form.mnuEdit_Delete->isEnabled());
    }
    form.Seld = 3;
    form.mnuEdit_Click();
    form.mnuEdit_EditShape_Click();
    EXPECT_EQ(dialogsShown, 1);
}

TEST_F(EditMenu, FrontBackAndChangeColourDoNothing) {
    EXPECT_FALSE(form.mnuEdit_Front->isEnabled());
    EXPECT_FALSE(form.mnuEdit_Back->isEnabled());
    EXPECT_TRUE(form.mnuEdit_ChangeColour->isEnabled());
    form.Seld = 2;
    const auto before = Shapes;
    // A QImage copy shares its pixels until one side is written to, so this one keeps the canvas
    // as it was before the trigger.
    const QImage canvas = form.Picture1->Surface().Image();
    form.mnuEdit_ChangeColour->trigger();
    form.mnuEdit_Click();
    EXPECT_EQ(Shapes, before);
    EXPECT_EQ(form.Picture1->Surface().Image(), canvas);
    EXPECT_FALSE(form.mnuEdit_Front->isEnabled());
    EXPECT_FALSE(form.mnuEdit_Back->isEnabled());
}

TEST_F(EditMenu, TheMenuItemsReachTheirHandlers) {
    form.Seld = 2;
    emit form.mnuEdit->aboutToShow();
    EXPECT_TRUE(form.mnuEdit_EditShape->isEnabled());
    // QAction::trigger does nothing on a disabled action, so the item has to be enabled by now.
    form.mnuEdit_EditShape->trigger();
    EXPECT_EQ(dialogsShown, 1);
    form.mnuEdit_Delete->trigger();
    EXPECT_EQ(Shapes.size(), 4u);
    EXPECT_EQ(form.mnuEdit_Delete->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(form.mnuEdit_EditShape->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
}

TEST_F(EditMenu, DeletingDuringADragEndsTheDrag) {
    // Pointers to members let one loop body cover the three kinds of drag, which differ in their
    // flag and index.
    struct Drag {
        bool EditorState::*flag;
        std::int32_t EditorState::*index;
    } drags[] = {{&EditorState::MovingPoint, &EditorState::MoveWhichPoint},
                 {&EditorState::MovingPoint2, &EditorState::MoveWhichPoint2},
                 {&EditorState::MovingShape, &EditorState::MoveWhichShape}};
    for (auto drag : drags) {
        // The last shape is taken so that its index lies past the end once it is gone: of five
        // elements index 4 goes and 0 to 3 remain.
        form.Seld = std::int32_t(Shapes.size()) - 1;
        form.Picture1_MouseDown(1, 0, 40, 20);
        // Set by hand after the press, so that the drag is under way whatever the press hit.
        form.*drag.flag = true;
        form.*drag.index = form.Seld;  // the shape about to go
        form.mnuEdit_Delete_Click();
        EXPECT_FALSE(form.MovingPoint);
        EXPECT_FALSE(form.MovingPoint2);
        EXPECT_FALSE(form.MovingShape);
        // The rest of the gesture touches no element outside the drawing.
        const auto after = Shapes;
        form.Picture1_MouseMove(1, 0, 100, 100);
        form.Picture1_MouseUp(1, 0, 100, 100);
        EXPECT_EQ(Shapes, after);
    }
    // Three passes removed one shape each: 5 - 3 leaves the sentinel and the line at 10.
    EXPECT_EQ(Shapes.size(), 2u);
}

// The Edit keys as the user presses them on the shown window: after a press on a shape they act
// on it, while a text field that holds the focus keeps its own editing keys.
class EditKeys : public EditMenu {
protected:
    void SetUp() override {
        EditMenu::SetUp();
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        page = form.Combo1->lineEdit();
        QTest::mouseClick(page, Qt::LeftButton);
        QTest::keyClick(page, Qt::Key_Home);
        QTest::keyClick(page, Qt::Key_2);  // the caret stays before "nflip", where Del would bite
        // The code uses this page name too. A Del that strayed into the field would turn it into
        // "2flip", which the tests would notice.
        ASSERT_EQ(form.ScreenPage, "2nflip");
    }

    // Presses on the first point of line `index`, which lies at (10 * index, 20).
    void PressOnShape(int index) {
        // Index 3, for example, is pressed at (30, 20). The press must also take the focus from
        // the page field, or the next key would go there. A failed ASSERT in this helper ends the
        // helper, not the test that called it.
        QTest::mouseClick(form.Picture1, Qt::LeftButton, {}, QPoint(10 * index, 20));
        ASSERT_EQ(form.Seld, index);
        ASSERT_EQ(QApplication::focusWidget(), form.Picture1);
    }
    // A keystroke goes to whatever holds the focus.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }
    std::string PageText() const { return form.Combo1->currentText().toStdString(); }
    // Opens the Edit menu from the menu bar and closes it with Esc; returns whether it showed
    // Edit Shape Data enabled.
    bool GlanceAtTheEditMenu() {
        QMenuBar* bar = form.menuBar();
        const QPoint title = bar->actionGeometry(form.mnuEdit->menuAction()).center();
        QTest::mouseClick(bar, Qt::LeftButton, {}, title);
        // EXPECT is needed here, since ASSERT returns without a value and does not compile in a
        // function that returns bool.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.mnuEdit->isVisible(); }));
        const bool shown = form.mnuEdit_EditShape->isEnabled();
        QTest::keyClick(form.mnuEdit, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.mnuEdit->isVisible(); }));
        return shown;
    }

    QLineEdit* page = nullptr;
};

TEST_F(EditKeys, DelAfterAPressOnAShapeDeletesItAndLeavesThePageText) {
    PressOnShape(2);
    Press(Qt::Key_Delete);
    ASSERT_EQ(Shapes.size(), 4u);
    EXPECT_EQ(Shapes[2], LineAt(30));
    EXPECT_EQ(PageText(), "2nflip");
    EXPECT_EQ(form.ScreenPage, "2nflip");
    EXPECT_NE(ShapeCode().find("[2nflip], 30, "), std::string::npos);
    EXPECT_EQ(ShapeCode().find("[2nflip], 20, "), std::string::npos);
}

TEST_F(EditKeys, CtrlEAfterAPressOnAShapeOpensShapeDataOnIt) {
    std::string firstRow;
    // Replaces the fixture's driver, so it has to count and reject for itself. The cast to a
    // reference throws std::bad_cast if some other dialog opens.
    platform::SetModalDriver([&](QDialog& d) {
        ++dialogsShown;
        firstRow = dynamic_cast<frmData&>(d).Text1->text().toStdString();
        d.reject();
    });
    PressOnShape(3);
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(firstRow, "30");
    EXPECT_EQ(PageText(), "2nflip");
}

TEST_F(EditKeys, CtrlEOpensShapeDataWhateverTheMenuShowedAtItsLastOpening) {
    std::vector<std::string> firstRows;
    platform::SetModalDriver([&](QDialog& d) {
        firstRows.push_back(dynamic_cast<frmData&>(d).Text1->text().toStdString());
        d.reject();
    });
    EXPECT_FALSE(GlanceAtTheEditMenu());  // nothing selected yet
    PressOnShape(3);
    // The menu showed the item greyed when it was last open. A disabled QAction does not answer
    // its shortcut, so that state must not outlast the closed menu.
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(firstRows, std::vector<std::string>{"30"});

    EXPECT_TRUE(GlanceAtTheEditMenu());
    // Another tool and back: nothing is selected, and the shortcut still opens nothing.
    QTest::mouseClick(form.Option1[ShapeLine], Qt::LeftButton);
    QTest::mouseClick(form.Option1[ToolSelect], Qt::LeftButton);
    ASSERT_EQ(form.Seld, -1);
    // Tried before and after another look at the menu, as opening it changes the item's state; the
    // count below stays at 1.
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(GlanceAtTheEditMenu());
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(firstRows.size(), 1u);

    PressOnShape(2);
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(firstRows, (std::vector<std::string>{"30", "20"}));
    EXPECT_EQ(PageText(), "2nflip");

    // The page field leaves Ctrl+E to the menu: it has the End key for its end of line.
    QTest::mouseClick(page, Qt::LeftButton);
    // An editable QComboBox holds the focus on behalf of its line edit, so the check names Combo1
    // and not page.
    ASSERT_EQ(QApplication::focusWidget(), form.Combo1);
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(firstRows, (std::vector<std::string>{"30", "20", "20"}));
    EXPECT_EQ(PageText(), "2nflip");
}

TEST_F(EditKeys, AFocusedTextFieldKeepsDelForItsText) {
    PressOnShape(2);  // a shape is selected, so the Edit menu's Del would take it
    const auto before = Shapes;
    // The modifier makes Home reach the start of the whole text: none for the one-line page field,
    // Ctrl for the code pane, where Home alone stops at the start of a line. The pane is clicked
    // on its viewport, which is what receives the mouse there.
    struct Field {
        QWidget* clicked;
        std::function<std::string()> text;
        Qt::KeyboardModifiers toStart;
    } fields[] = {
        {page, [&] { return PageText(); }, Qt::NoModifier},
        {form.txtOut->viewport(), [&] { return ShapeCode(); }, Qt::ControlModifier},
    };
    for (const Field& field : fields) {
        QTest::mouseClick(field.clicked, Qt::LeftButton);
        ASSERT_NE(QApplication::focusWidget(), form.Picture1);
        Press(Qt::Key_Home, field.toStart);
        // Read after the caret has moved and right before Del, so it includes whatever the edit of
        // the previous field changed.
        const std::string text = field.text();
        Press(Qt::Key_Delete);
        // With the caret at the start, Del takes the first character: "2nflip" becomes "nflip".
        EXPECT_EQ(field.text(), text.substr(1));
        EXPECT_EQ(Shapes, before);
    }
    EXPECT_EQ(form.ScreenPage, "nflip");
}

}  // namespace
