/*
 * Drives the Edit Shape Data dialog as a user would and checks what it shows, what it stores and
 * what the main window redraws. A modal driver stands in for the user: the fixture appends a shape
 * to the global list, selects it on the form, installs a script as the driver and fires the menu
 * handler, which hands the open dialog to that script. Results are then read back from the shape
 * list by the form's selected index, or from the form's code box and canvas. Message boxes are
 * recorded instead of shown, so a test can prove that a refusal came, or that none did.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <functional>
#include <string>

#include "editor/CanvasWidget.h"
#include "editor/Form1.h"
#include "editor/frmData.h"
#include "platform/Modal.h"
#include "support/ScriptedPrompts.h"

using namespace vexlin;

namespace {

// What a canvas pixel reads where no shape has been drawn; the ellipse test uses it to tell an
// empty spot from an outline.
constexpr std::uint32_t kBackground = 0xEBF5F5;

// The palette and the shape list are globals that already hold one entry when SetUp runs. That is
// why the first shape a test adds has index 1, and why four added colours make five.
class ShapeDataDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // Distinct greys at indices 1 to 4, on top of the entry at index 0, give the colour list
        // the five items that the load test counts.
        for (std::int16_t c = 1; c < 5; ++c) Colours.push_back({c, c, c});
        form.Option1_Click(ToolSelect);
    }
    // The driver outlives the fixture unless it is removed, and it captures locals of the function
    // that installed it by reference. Left in place, it would reach into dead stack frames when a
    // later test opens a dialog.
    void TearDown() override { platform::SetModalDriver(nullptr); }

    // Selects shape, opens Edit Shape Data and lets script work the dialog; returns the result.
    int Edit(const ShapeData& shape, const std::function<void(frmData&)>& script) {
        Shapes.push_back(shape);
        // Shapes from earlier calls stay in the list, so a loop over cases edits a new entry each
        // time: index 1 on the first call, 2 on the second.
        form.Seld = std::int32_t(Shapes.size()) - 1;
        // Neither Accepted (1) nor Rejected (0), so a driver that never ran, or a dialog that is
        // still open after the script, cannot pass for either result.
        int result = -1;
        platform::SetModalDriver([&](QDialog& d) {
            auto* data = qobject_cast<frmData*>(&d);
            // A failed assertion returns from this lambda alone; the enclosing call goes on and
            // hands back -1.
            ASSERT_NE(data, nullptr);
            script(*data);
            result = d.isVisible() ? -1 : d.result();
        });
        form.mnuEdit_EditShape_Click();
        return result;
    }
    // The reference points into a vector that the next Edit appends to, so read it before calling
    // Edit again.
    const ShapeData& Edited() const { return Shapes[std::size_t(form.Seld)]; }

    // Declared before the form, so the recorder is in place while the form is built and is still
    // there while it is destroyed.
    testsupport::ScriptedPrompts prompts;
    Form1 form;
};

// The last two values are numbers, not texts. A shape that OK has stored therefore differs from
// this one even when no row was touched.
const ShapeData kLine{ShapeLine, 10, 20, Value::Single(110), Value::Single(120), 3};

TEST_F(ShapeDataDialog, WindowAndControls) {
    Edit(kLine, [&](frmData& d) {
        EXPECT_EQ(d.windowTitle(), "Shape Data");
        EXPECT_EQ(d.parentWidget(), &form);
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.size(), QSize(233, 178));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        const auto flags = d.windowFlags();
        EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
        EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);

        // Captions are compared for labels and buttons alone, so the entry given for a line edit
        // or a combo box is never read.
        struct Place {
            QWidget* control;
            QRect geometry;
            const char* caption;
        } places[] = {
            {d.Label1[0], {8, 10, 17, 17}, "1:"},
            {d.Text1, {24, 8, 201, 19}, ""},
            {d.Label1[1], {8, 34, 17, 17}, "2:"},
            {d.Text2, {24, 32, 201, 19}, nullptr},
            {d.Label1[2], {8, 58, 17, 17}, "3:"},
            {d.Text3, {24, 56, 201, 19}, nullptr},
            {d.Label1[3], {8, 82, 17, 17}, "4:"},
            {d.Text4, {24, 80, 201, 19}, nullptr},
            {d.Label1[4], {8, 115, 57, 17}, "Shape:"},
            {d.Combo1, {48, 112, 57, 21}, nullptr},
            {d.Label1[5], {128, 115, 57, 17}, "Colour:"},
            {d.Combo2, {168, 112, 57, 21}, nullptr},
            {d.Command1, {8, 144, 105, 25}, "&OK"},
            {d.Command2, {120, 144, 105, 25}, "&Cancel"},
        };
        for (const auto& p : places) {
            SCOPED_TRACE(p.control->metaObject()->className());
            EXPECT_EQ(p.control->geometry(), p.geometry);
            if (auto* l = qobject_cast<QLabel*>(p.control)) {
                EXPECT_EQ(l->text(), p.caption);
            } else if (auto* b = qobject_cast<QPushButton*>(p.control)) {
                EXPECT_EQ(b->text(), p.caption);
            }
        }
        EXPECT_FALSE(d.Combo1->isEditable());
        EXPECT_FALSE(d.Combo2->isEditable());
        EXPECT_TRUE(d.Command1->isDefault());
        EXPECT_FALSE(d.Command2->isDefault());

        EXPECT_EQ(d.focusWidget(), d.Text1);
        QWidget* order[] = {d.Text1,  d.Text2,  d.Text3,    d.Text4,
                            d.Combo1, d.Combo2, d.Command1, d.Command2};
        for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
            // The focus chain also runs through widgets that take no focus, such as the labels, so
            // these are skipped to find where Tab would really land. The loop stops one short of
            // the end because the step from Cancel back to the first row is not checked.
            QWidget* next = order[i]->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
            EXPECT_EQ(next, order[i + 1]) << i;
        }
        d.Command2->click();
    });
}

TEST_F(ShapeDataDialog, LoadShowsTheFieldsOfTheShape) {
    struct Case {
        const char* name;
        ShapeData shape;
        const char* rows[4];
        // Type and colour are compared by the text of the selected item. In the last case type 7
        // and colour -2 match none of the items 0 to 4, so both lists must fall back to "0", while
        // the text " 3 " keeps its spaces and the empty value shows as an empty row.
        const char* type;
        const char* colour;
    } cases[] = {
        {"line", kLine, {"10", "20", "110", "120"}, "0", "3"},
        {"text",
         {ShapeText, 40, 50, Value::Int16(0), Value::Text("Hi there"), 1},
         {"40", "50", "0", "Hi there"},
         "4",
         "1"},
        {"leftward rectangle",
         {ShapeRectangle, 90, 60, Value::Single(-30), Value::Single(12), 2},
         {"90", "60", "-30", "12"},
         "1",
         "2"},
        {"ellipse",
         {ShapeEllipse, -5, 7, Value::Single(2.25f), Value::Single(0.5f), 4},
         {"-5", "7", "2.25", "0.5"},
         "3",
         "4"},
        {"read from a file",
         {7, 1, 2, Value::Text(" 3 "), Value(), -2},
         {"1", "2", " 3 ", ""},
         "0",
         "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Edit(c.shape, [&](frmData& d) {
            EXPECT_EQ(d.Text1->text(), c.rows[0]);
            EXPECT_EQ(d.Text2->text(), c.rows[1]);
            EXPECT_EQ(d.Text3->text(), c.rows[2]);
            EXPECT_EQ(d.Text4->text(), c.rows[3]);
            ASSERT_EQ(d.Combo1->count(), 5);
            // An item's text equals its position, which is why other tests can pick a type or
            // colour by passing its number to setCurrentIndex.
            for (int i = 0; i < 5; ++i) EXPECT_EQ(d.Combo1->itemText(i), QString::number(i));
            EXPECT_EQ(d.Combo1->currentText(), c.type);
            ASSERT_EQ(d.Combo2->count(), 5);
            for (int i = 0; i < 5; ++i) EXPECT_EQ(d.Combo2->itemText(i), QString::number(i));
            EXPECT_EQ(d.Combo2->currentText(), c.colour);
            d.Command2->click();
        });
    }
}

TEST_F(ShapeDataDialog, OkWithoutChangesStoresTheRowsAsTexts) {
    // Runs before the line is in the list, so the code box cannot hold its call yet. Finding that
    // call after OK shows that OK itself refreshed the output.
    form.RefreshImg();
    EXPECT_EQ(Edit(kLine, [](frmData& d) { d.Command1->click(); }), QDialog::Accepted);
    EXPECT_EQ(Edited(), (ShapeData{ShapeLine, 10, 20, Value::Text("110"), Value::Text("120"), 3}));
    EXPECT_TRUE(
        form.txtOut->toPlainText().contains("GpLineDraw  ( &gpDraw[nflip], 10, 20, 110, 120, 3);"));

    // A comma and quotes in the text must come through the dialog unaltered.
    const ShapeData text{ShapeText, 40, 50, Value::Int16(0), Value::Text("a, \"b\""), 1};
    EXPECT_EQ(Edit(text, [](frmData& d) { d.Command1->click(); }), QDialog::Accepted);
    EXPECT_EQ(Edited(),
              (ShapeData{ShapeText, 40, 50, Value::Text("0"), Value::Text("a, \"b\""), 1}));
    EXPECT_TRUE(prompts.asked.empty());
}

// A line edit holds neither bytes that are no UTF-8 nor more than its maximum length: a row left
// as it was shown, or edited back to it, stores the field's own text; an edited row what it holds.
TEST_F(ShapeDataDialog, OkKeepsTheExactTextOfARowLeftAsShown) {
    const std::string oneByteCodePage = "Caf\xe9 \xab\xbb";  // from a file of an older code page
    // The length is passed because construction from a bare literal would stop at the first NUL.
    // Nine takes the eight characters and the literal's terminator, so the text has a NUL in the
    // middle and another at the end.
    const std::string breaksAndNul("a\r\nb\rc\0d", 9);
    const std::string longText(40000, 'x');
    // Worth 12, but a line edit's default limit of 32767 characters cuts it to nothing but zeros.
    // Storing the row as shown would silently turn 12 into 0.
    const std::string longNumber = std::string(39998, '0') + "12";
    struct Case {
        const char* name;
        ShapeData shape;
        bool shownExactly;  // whether the rows hold the texts as they are
    } cases[] = {
        {"no UTF-8", {ShapeText, 5, 6, Value::Int16(0), Value::Text(oneByteCodePage), 1}, false},
        {"line breaks and a NUL",
         {ShapeText, 5, 6, Value::Int16(0), Value::Text(breaksAndNul), 1},
         true},
        {"long texts", {ShapeText, 5, 6, Value::Text(longNumber), Value::Text(longText), 1}, false},
        {"a long number",
         {ShapeRectangle, 5, 6, Value::Text(longNumber), Value::Single(7), 2},
         false},
    };
    // Both scripts are spelled out as std::function because two lambdas have different types and
    // could not share the braced list that is looped over below.
    const std::function<void(frmData&)> untouched = [](frmData& d) { d.Command1->click(); };
    // Deletes the first character of each row and types it again, so the row has been edited yet
    // ends up as it was first shown. The character is read before the deletion, while it is still
    // there.
    const std::function<void(frmData&)> editedBack = [](frmData& d) {
        for (QLineEdit* row : {d.Text3, d.Text4}) {
            row->setFocus();
            const QString first = row->text().left(1);
            QTest::keyClick(row, Qt::Key_Home);
            QTest::keyClick(row, Qt::Key_Delete);
            QTest::keyClicks(row, first);
        }
        d.Command1->click();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected shape has the original values converted to text, not what the rows display:
        // Single(7) becomes "7", and the long texts keep all 40000 characters.
        const ShapeData kept{c.shape.ShapeType,
                             5,
                             6,
                             Value::Text(c.shape.Value3.ToText()),
                             Value::Text(c.shape.Value4.ToText()),
                             c.shape.ColourIndex};
        for (const auto& script : {untouched, editedBack}) {
            bool shownExactly = false;
            const int result = Edit(c.shape, [&](frmData& d) {
                // Compared before the script runs, because the script edits the rows. The
                // conversion to UTF-8 makes this a comparison of bytes, so a byte that could not
                // be decoded shows up as a difference.
                shownExactly = d.Text3->text().toStdString() == kept.Value3.ToText() &&
                               d.Text4->text().toStdString() == kept.Value4.ToText();
                script(d);
            });
            EXPECT_EQ(shownExactly, c.shownExactly);
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_EQ(Edited(), kept);
        }
        // The opposite case: selecting all and typing "8" really changes the row, so the original
        // text must not be brought back.
        Edit(c.shape, [](frmData& d) {
            for (QLineEdit* row : {d.Text3, d.Text4}) {
                row->setFocus();
                QTest::keyClick(row, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(row, "8");
            }
            d.Command1->click();
        });
        EXPECT_EQ(Edited().Value3, Value::Text("8"));
        EXPECT_EQ(Edited().Value4, Value::Text("8"));
    }
    EXPECT_TRUE(prompts.asked.empty());
}

// Rounding goes to the even neighbour on a tie, so 2.5 gives 2 and 3.5 gives 4. Reading stops at
// the first character that does not fit, so "12abc" gives 12 and "abc" gives 0. 32767.4 is
// accepted because the range applies after rounding.
TEST_F(ShapeDataDialog, RowsOneAndTwoStoreTheirRoundedLeadingNumber) {
    struct Case {
        const char* text;
        std::int16_t stored;
    } cases[] = {{"12abc", 12}, {"abc", 0},         {"2.5", 2},         {"3.5", 4}, {" - 7 ", -7},
                 {"&H10", 16},  {"-32768", -32768}, {"32767.4", 32767}, {"", 0}};
    for (const auto& c : cases) {
        for (int row : {1, 2}) {
            SCOPED_TRACE(std::string(c.text) + " in row " + std::to_string(row));
            Edit(kLine, [&](frmData& d) {
                (row == 1 ? d.Text1 : d.Text2)->setText(c.text);
                d.Command1->click();
            });
            EXPECT_EQ(row == 1 ? Edited().X1 : Edited().Y1, c.stored);
            // The row that was not edited must keep its own coordinate from kLine, 10 or 20, which
            // would expose rows stored the wrong way round.
            EXPECT_EQ(row == 1 ? Edited().Y1 : Edited().X1, row == 1 ? 20 : 10);
        }
    }
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(ShapeDataDialog, ColourPastThePaletteShowsAndStoresColourZero) {
    PaletteReset();  // as Clear Colours leaves it
    ShapeData shape = kLine;
    shape.ColourIndex = 5;
    Edit(shape, [](frmData& d) {
        ASSERT_EQ(d.Combo2->count(), 1);
        EXPECT_EQ(d.Combo2->currentText(), "0");
        d.Command1->click();
    });
    EXPECT_EQ(Edited().ColourIndex, 0);
}

// With 40000 colours the list still ends at 32767, the largest signed 16-bit number, which makes
// 32768 items counting zero. An item past that could not be stored as a colour index.
TEST_F(ShapeDataDialog, TheColourListStopsAtTheLastSixteenBitIndex) {
    Colours.resize(40000);
    ShapeData shape = kLine;
    shape.ColourIndex = 32767;
    Edit(shape, [](frmData& d) {
        ASSERT_EQ(d.Combo2->count(), 32768);
        EXPECT_EQ(d.Combo2->currentText(), "32767");
        d.Command1->click();
    });
    EXPECT_EQ(Edited().ColourIndex, 32767);
}

TEST_F(ShapeDataDialog, TypeThreeTurnsARectangleIntoAnEllipse) {
    const ShapeData rect{ShapeRectangle, 50, 60, Value::Single(30), Value::Single(1), 0};
    // Drawn once as a rectangle to show that the pixel tested later starts out as background, then
    // taken off again because Edit appends the shape itself.
    Shapes.push_back(rect);
    form.Seld = 1;
    form.RefreshImg();
    EXPECT_EQ(form.Picture1->Surface().Point(50, 30), kBackground);
    Shapes.pop_back();

    Edit(rect, [](frmData& d) {
        d.Combo1->setCurrentIndex(3);
        d.Combo2->setCurrentIndex(2);
        d.Command1->click();
    });
    EXPECT_EQ(Edited(), (ShapeData{ShapeEllipse, 50, 60, Value::Text("30"), Value::Text("1"), 2}));
    EXPECT_TRUE(
        form.txtOut->toPlainText().contains("GpEllipseDraw  ( &gpDraw[nflip], 50, 60, 30, 1, 2);"));
    // The refresh drew the ellipse: its top lies 30 pixels above the centre.
    EXPECT_EQ(form.Picture1->Surface().Point(50, 30), form.GetColour(2));
    // The rectangle ran from (50, 60) to (80, 61), so this point lay on its lower edge. It is 15
    // pixels from the ellipse's centre, well inside an outline 30 pixels away.
    EXPECT_EQ(form.Picture1->Surface().Point(65, 61), kBackground);  // the old box is gone
}

TEST_F(ShapeDataDialog, EveryWayOfClosingButOkChangesNothing) {
    // The Cancel button, Escape pressed inside a row, and the window being closed from outside.
    const std::function<void(frmData&)> closers[] = {
        [](frmData& d) { d.Command2->click(); },
        [](frmData& d) { QTest::keyClick(d.Text2, Qt::Key_Escape); },
        [](frmData& d) { d.close(); },
    };
    Shapes.push_back(kLine);
    form.Seld = 1;
    form.RefreshImg();
    const std::string code = form.txtOut->toPlainText().toStdString();
    const QImage canvas = form.Picture1->Surface().Image();
    // A change made behind the window's back shows only if something refreshes.
    Shapes.push_back({ShapeFilledRectangle, 0, 0, Value::Single(50), Value::Single(50), 1});
    // Index 1 is the line; the rectangle just added sits at index 2 and is not the shape being
    // edited.
    form.Seld = 1;
    const auto before = Shapes;
    for (const auto& close : closers) {
        // Installed directly instead of through Edit, which would append a shape on every pass and
        // so break the comparison with the list saved above.
        platform::SetModalDriver([&](QDialog& dialog) {
            auto& d = *qobject_cast<frmData*>(&dialog);
            // Each of the six fields gets a value that differs from the line's, so storing even
            // one of them would show.
            d.Text1->setText("1");
            d.Text2->setText("2");
            d.Text3->setText("3");
            d.Text4->setText("4");
            d.Combo1->setCurrentIndex(2);
            d.Combo2->setCurrentIndex(4);
            close(d);
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.result(), QDialog::Rejected);
        });
        form.mnuEdit_EditShape_Click();
        EXPECT_EQ(Shapes, before);
        EXPECT_EQ(form.txtOut->toPlainText().toStdString(), code);
        EXPECT_EQ(form.Picture1->Surface().Image(), canvas);
    }
}

// Not centred on the main window: the dialog opens where a new window of the main window's
// opens when nothing places it.
TEST_F(ShapeDataDialog, OpensWhereTheWindowSystemPlacesANewWindow) {
    form.show();
    // The reference window has the dialog's parent, window type and size, so that a window system
    // which places windows by these treats both alike.
    QWidget unplaced(&form, Qt::Dialog);
    unplaced.setFixedSize(233, 178);
    unplaced.show();
    QPoint opened;
    Edit(kLine, [&](frmData& d) {
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.parentWidget(), &form);
        opened = d.geometry().topLeft();
        d.Command2->click();
    });
    EXPECT_EQ(opened, unplaced.geometry().topLeft());
    // Half the size added to the top left corner is the dialog's own centre, (116, 89) further on;
    // it must not coincide with the main window's.
    EXPECT_NE(opened + QPoint(233 / 2, 178 / 2), form.geometry().center());
}

TEST_F(ShapeDataDialog, EnterChoosesOk) {
    const int result = Edit(kLine, [](frmData& d) {
        d.Text1->setText("77");
        QTest::keyClick(d.Text1, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(Edited().X1, 77);
}

// Push buttons in a dialog are auto-default unless told otherwise, so the focused one takes Enter
// in place of the default OK. The 77 typed before is dropped.
TEST_F(ShapeDataDialog, EnterOnAFocusedCancelCancels) {
    const int result = Edit(kLine, [](frmData& d) {
        d.Text1->setText("77");
        d.Command2->setFocus();
        QTest::keyClick(d.Command2, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(Edited().X1, 10);
}

TEST_F(ShapeDataDialog, ARowThatCannotBeStoredKeepsTheDialogOpen) {
    // Rows 1 and 2 fail on range alone: -32768.6 rounds to -32769, and 1e999 is beyond even a
    // double. Rows 3 and 4 are stricter about form: the whole text must be a number, so "12abc",
    // refused here in row 4, would be taken as 12 in row 1. A text shape is still held to a number
    // in row 3.
    struct Case {
        ShapeTypeCode type;
        int row;
        const char* text;
        const char* message;
    } cases[] = {
        {ShapeLine, 1, "40000", "Row 1 must hold a number from -32768 to 32767."},
        {ShapeLine, 2, "-32768.6", "Row 2 must hold a number from -32768 to 32767."},
        {ShapeLine, 1, "1e999", "Row 1 must hold a number from -32768 to 32767."},
        {ShapeLine, 3, "abc", "Row 3 must hold a number."},
        {ShapeLine, 3, "\t5", "Row 3 must hold a number."},
        {ShapeFilledRectangle, 4, "12abc", "Row 4 must hold a number."},
        {ShapeEllipse, 4, "", "Row 4 must hold a number."},
        {ShapeText, 3, "zero", "Row 3 must hold a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        prompts.asked.clear();
        ShapeData shape = kLine;
        shape.ShapeType = c.type;
        if (c.type == ShapeText) shape.Value4 = Value::Text("Hi");
        const auto before = Shapes;
        Edit(shape, [&](frmData& d) {
            QLineEdit* rows[] = {d.Text1, d.Text2, d.Text3, d.Text4};
            rows[c.row - 1]->setText(c.text);
            // A valid change next to the invalid row. The comparison of the whole shape at the end
            // would show if the colour had been stored before the bad row was noticed.
            d.Combo2->setCurrentIndex(0);
            d.Command1->click();
            // A refusal leaves the window open with the rejected text intact and the focus on its
            // row, ready for correction.
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(rows[c.row - 1]->text(), c.text);
            EXPECT_EQ(d.focusWidget(), rows[c.row - 1]);
            d.Command2->click();
        });
        ASSERT_EQ(prompts.asked.size(), 1u);
        EXPECT_EQ(prompts.asked[0].text, c.message);
        EXPECT_EQ(prompts.asked[0].title, "Shape Data");
        EXPECT_EQ(prompts.asked[0].icon, platform::MsgIcon::Warning);
        EXPECT_EQ(Edited(), shape);
    }
}

TEST_F(ShapeDataDialog, ATextShapeTakesAnyTextInRowFour) {
    ShapeData text{ShapeText, 5, 6, Value::Int16(0), Value::Text("old"), 0};
    Edit(text, [](frmData& d) {
        d.Text4->setText("12abc, \"quoted\"");
        d.Command1->click();
    });
    EXPECT_EQ(Edited().Value4, Value::Text("12abc, \"quoted\""));
    // The type checked is the one chosen: a line becoming a text may keep a non-number.
    Edit(kLine, [](frmData& d) {
        d.Combo1->setCurrentIndex(ShapeText);
        d.Text4->setText("hello");
        d.Command1->click();
    });
    EXPECT_EQ(Edited().ShapeType, ShapeText);
    EXPECT_EQ(Edited().Value4, Value::Text("hello"));
    EXPECT_TRUE(prompts.asked.empty());
}

// Whatever number rows 3 and 4 take, the refresh, a drag and the shape code must cope with it.
TEST_F(ShapeDataDialog, ExtremeNumbersInRowsThreeAndFourAreSafe) {
    // Chosen around the limits of the number types: 1e300 overflows single precision, 1e-300
    // underflows it to zero, and 32768 and -70000 lie outside 16 bits.
    const char* numbers[] = {"1e300", "-1e300", "1e-300", "32768", "-70000", "0"};
    for (int type = ShapeLine; type <= ShapeEllipse; ++type) {
        for (const char* n : numbers) {
            SCOPED_TRACE(std::to_string(type) + " " + n);
            Edit(kLine, [&](frmData& d) {
                d.Combo1->setCurrentIndex(type);
                d.Text3->setText(n);
                d.Text4->setText(n);
                d.Command1->click();
                EXPECT_FALSE(d.isVisible());
            });
            // Hover, press, move by two pixels and release, starting from the line's first point.
            // Nothing is asserted about the picture: surviving the calls is the test. The list
            // grows by one shape a pass, to 30 added in all, so later refreshes meet the earlier
            // extremes too.
            form.Picture1_MouseMove(0, 0, 10, 20);
            form.Picture1_MouseDown(1, 0, 10, 20);
            form.Picture1_MouseMove(1, 0, 12, 22);
            form.Picture1_MouseUp(1, 0, 12, 22);
            form.RefreshImg();
        }
    }
}

}  // namespace
