/*
 * Drives the Add Colour dialog from the main window and checks what it leaves in the palette and
 * on the panel. Each test installs a modal driver first and then triggers the button or menu; the
 * driver acts on the dialog while that call is still running, so results can be checked as soon as
 * it returns. Colours and form.cColour are the state shared by the dialog, the panel and the
 * tests.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "PaletteFixture.h"
#include "model/Module1.h"
#include "palette/frmColours.h"
#include "platform/Modal.h"

namespace platform = vexlin::platform;

namespace {

using namespace palettetest;
using vexlin::ColourData;
using vexlin::Colours;
using vexlin::frmColours;

// Text1, Text2 and Text3 are the red, green and blue boxes, Command1 adds the colour and Command2
// leaves without adding.
class AddColour : public PaletteFixture {
protected:
    // The driver is held outside the fixture and would otherwise stay installed for later tests,
    // with references to locals that are gone.
    void TearDown() override { platform::SetModalDriver(nullptr); }

    // Opens the dialog from the panel button and lets `drive` act on it.
    void Open(std::function<void(frmColours&)> drive) {
        // The driver keeps its own copy of `drive`, since it stays installed after Open returns. A
        // failed ASSERT inside the lambda leaves only the lambda; the test itself goes on after
        // the click.
        platform::SetModalDriver([drive](QDialog& d) {
            auto* dialog = dynamic_cast<frmColours*>(&d);
            ASSERT_NE(dialog, nullptr);
            drive(*dialog);
        });
        form.Command5->click();
    }

    static void Type(frmColours& d, const char* r, const char* g, const char* b) {
        d.Text1->setText(r);
        d.Text2->setText(g);
        d.Text3->setText(b);
    }
    static std::array<std::string, 3> Boxes(const frmColours& d) {
        return {d.Text1->text().toStdString(), d.Text2->text().toStdString(),
                d.Text3->text().toStdString()};
    }
    static std::uint32_t Preview(frmColours& d) { return ShownColour(*d.Picture2); }
};

TEST_F(AddColour, OpensModalFromTheButtonAndTheMenuAsADesignedWindow) {
    // The null entry stands for the panel button.
    for (QAction* menu : {static_cast<QAction*>(nullptr), form.mnuOptions_Add}) {
        // The checks sit inside the driver, so without this flag a dialog that never opened would
        // pass unnoticed.
        bool seen = false;
        platform::SetModalDriver([&](QDialog& d) {
            seen = true;
            EXPECT_TRUE(d.isModal());
            EXPECT_EQ(d.parentWidget(), &form);
            EXPECT_EQ(d.windowTitle(), "Add Colour");
            EXPECT_EQ(d.size(), QSize(124, 153));
            EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(d.windowFlags() & Qt::WindowSystemMenuHint);
            auto& c = dynamic_cast<frmColours&>(d);
            EXPECT_EQ(Boxes(c), (std::array<std::string, 3>{"255", "255", "255"}));
            EXPECT_EQ(Preview(c), Rgb(255, 255, 255));
            c.Command2->click();
        });
        if (menu) {
            menu->trigger();
        } else {
            form.Command5->click();
        }
        EXPECT_TRUE(seen);
    }
}

// Each box is read by its leading number, limited to 0 to 255, then rounded half to even for
// storage: 12.5 is stored as 12 and 13.5 as 14. The labels show the limited value before rounding,
// so they keep "12.5". "300" gives 255, and "-4", "abc" and an empty box give 0.
TEST_F(AddColour, AddAppendsTheLimitedRoundedColourAndShowsItAsTyped) {
    struct Case {
        const char* r;
        const char* g;
        const char* b;
        ColourData stored;
        std::array<std::string, 3> labels;
    };
    const Case cases[] = {
        {"255", "255", "255", {255, 255, 255}, {"255", "255", "255"}},
        {"300", "-4", "abc", {255, 0, 0}, {"255", "0", "0"}},
        {"12.5", "13.5", "0.5", {12, 14, 0}, {"12.5", "13.5", ".5"}},
        {" 1 2", "&HFF", "", {12, 255, 0}, {"12", "255", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        // The palette grows from row to row, so each row counts from the size it finds. That size
        // is also the index of the new entry, which becomes the current one.
        const std::size_t before = Colours.size();
        Open([&](frmColours& d) {
            Type(d, c.r, c.g, c.b);
            d.Command1->click();
        });
        ASSERT_EQ(Colours.size(), before + 1);
        EXPECT_EQ(Colours.back(), c.stored);
        EXPECT_EQ(form.cColour, std::int32_t(before));
        EXPECT_EQ(Description(), "Custom " + std::to_string(before));
        EXPECT_EQ(ChannelLabels(), c.labels);
        EXPECT_EQ(Swatch(), Rgb(c.stored.Red, c.stored.Green, c.stored.Blue));
    }
}

// Adding shows the stored colour even while a simulation is on; stepping applies the simulation
// again.
TEST_F(AddColour, SwatchShowsTheActualColourUnderAnySimulation) {
    commands.mnuSimul_Simul_Click(0);
    Open([](frmColours& d) {
        Type(d, "200", "200", "200");
        d.Command1->click();
    });
    EXPECT_EQ(Swatch(), Rgb(200, 200, 200));
    // One step back and one forward return to the new entry, but now its swatch goes through the
    // simulation and 200 shows as 75.
    commands.Command3_Click();
    commands.Command4_Click();
    EXPECT_EQ(form.cColour, 1);
    EXPECT_EQ(Swatch(), Rgb(75, 75, 75));
}

TEST_F(AddColour, NoAndEscapeChangeNothing) {
    const std::function<void(frmColours&)> closers[] = {
        [](frmColours& d) { d.Command2->click(); },
        [](frmColours& d) { QTest::keyClick(d.Text1, Qt::Key_Escape); },
    };
    Colours = {{0, 0, 0}, {1, 2, 3}};
    // Stepping from entry 0 to 1 puts known values on the panel, so that a change by the dialog
    // would show.
    commands.Command4_Click();
    for (const auto& close : closers) {
        bool closed = false;
        Open([&](frmColours& d) {
            // Differs from every stored entry, so an unwanted add could not go unseen.
            Type(d, "10", "20", "30");
            close(d);
            // Read inside the driver, because RunModal hides a dialog that its driver left open;
            // afterwards this would no longer show that the closer did the work.
            closed = !d.isVisible();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(Colours, (std::vector<ColourData>{{0, 0, 0}, {1, 2, 3}}));
        EXPECT_EQ(form.cColour, 1);
        EXPECT_EQ(ChannelLabels(), (std::array<std::string, 3>{"1", "2", "3"}));
        EXPECT_EQ(Description(), "Custom 1");
    }
}

// There is no default button, so Enter in a box adds nothing; a button reached with Tab takes
// Enter as it takes Space.
TEST_F(AddColour, EnterTakesOnlyAFocusedButton) {
    struct Case {
        // One Tab reaches the button that adds, two the one that leaves without adding.
        int tabs;  // from the blue box
        Qt::Key key;
        bool added, open;
    } cases[] = {
        {0, Qt::Key_Return, false, true},  {0, Qt::Key_Enter, false, true},
        {1, Qt::Key_Return, true, false},  {1, Qt::Key_Enter, true, false},
        {2, Qt::Key_Return, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tabs << " tabs, then "
                                        << (c.key == Qt::Key_Enter ? "keypad Enter" : "Return"));
        const std::size_t before = Colours.size();
        bool open = false;
        Open([&](frmColours& d) {
            d.activateWindow();
            // Keys go to QApplication::focusWidget(), which is null until a window of the program
            // is active.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            d.Text3->setFocus();
            d.Text3->selectAll();
            // Replaces the selected 255 with a real key press, so an added entry must be 255, 255,
            // 7.
            QTest::keyClick(d.Text3, Qt::Key_7);
            for (int i = 0; i < c.tabs; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Qt reports the Enter key of the keypad with this modifier.
            const auto modifiers = c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            QTest::keyClick(QApplication::focusWidget(), c.key, modifiers);
            open = d.isVisible();
        });
        EXPECT_EQ(open, c.open);
        ASSERT_EQ(Colours.size(), before + (c.added ? 1 : 0));
        if (c.added) {
            EXPECT_EQ(Colours.back(), (ColourData{255, 255, 7}));
        }
    }
}

// The preview uses the same limits and rounding as adding: 12.5 shows as 12, 999 as 255 and -1 as
// 0. Changing one box keeps the values of the other two.
TEST_F(AddColour, EveryBoxUpdatesThePreviewFromAllThree) {
    Open([](frmColours& d) {
        d.Text2->setText("0");
        EXPECT_EQ(Preview(d), Rgb(255, 0, 255));
        d.Text1->setText("12.5");
        EXPECT_EQ(Preview(d), Rgb(12, 0, 255));
        d.Text3->setText("999");
        EXPECT_EQ(Preview(d), Rgb(12, 0, 255));
        d.Text3->setText("-1");
        EXPECT_EQ(Preview(d), Rgb(12, 0, 0));
        d.Command2->click();
    });
}

// The first argument tells which buttons are held: 1 is the left alone, while 3 and 5 hold another
// one with it and pick nothing. A position outside the picture gives white.
TEST_F(AddColour, PicksOnlyWhileTheLeftButtonAloneIsHeld) {
    Open([](frmColours& d) {
        d.Picture1_MouseMove(1, 0, 20.5f, 0.5f);  // row 0, column 20
        EXPECT_EQ(Boxes(d), (std::array<std::string, 3>{"255", "0", "0"}));
        EXPECT_EQ(Preview(d), Rgb(255, 0, 0));
        // Column 40 is white, so a pick made by mistake would turn the boxes from 255, 0, 0 to
        // 255, 255, 255.
        for (int buttons : {0, 2, 3, 4, 5}) {
            d.Picture1_MouseMove(buttons, 0, 40, 52);
            EXPECT_EQ(Boxes(d), (std::array<std::string, 3>{"255", "0", "0"})) << buttons;
        }
        d.Picture1_MouseMove(1, 0, 10, 52);
        EXPECT_EQ(Boxes(d), (std::array<std::string, 3>{"0", "144", "143"}));
        d.Picture1_MouseMove(1, 0, 41, 52);  // dragged past the right edge
        EXPECT_EQ(Boxes(d), (std::array<std::string, 3>{"255", "255", "255"}));
        EXPECT_EQ(Preview(d), Rgb(255, 255, 255));
        // Column 0 is black, so the white found below must come from the move past the left edge
        // and is not left over from the pick before.
        d.Picture1_MouseMove(1, 0, 0, 0);
        d.Picture1_MouseMove(1, 0, -0.5f, 10);
        EXPECT_EQ(Boxes(d), (std::array<std::string, 3>{"255", "255", "255"}));
        d.Command2->click();
    });
}

// Sends real mouse events, so the path from the widget to the pick is covered too, including the
// border offset and the button mapping.
TEST_F(AddColour, PointerMovesOverThePictureReachThePick) {
    Open([](frmColours& d) {
        auto move = [&](QPoint inPicture, Qt::MouseButtons buttons) {
            const QPoint at = inPicture + QPoint(2, 2);  // inside the sunken border
            // In a move event no button changes state, hence NoButton; the held ones go in the
            // next argument.
            QMouseEvent e(QEvent::MouseMove, QPointF(at), d.Picture1->mapToGlobal(QPointF(at)),
                          Qt::NoButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(d.Picture1, &e);
        };
        move({20, 87}, Qt::RightButton);
        EXPECT_EQ(Boxes(d), (std::array<std::string, 3>{"255", "255", "255"}));
        move({20, 87}, Qt::LeftButton);
        EXPECT_EQ(Boxes(d), (std::array<std::string, 3>{"255", "0", "255"}));
        // Row 120 lies below the last row, 103, and so gives white.
        move({20, 120}, Qt::LeftButton);
        EXPECT_EQ(Boxes(d), (std::array<std::string, 3>{"255", "255", "255"}));
        EXPECT_EQ(d.Picture1->cursor().hotSpot(), QPoint(8, 20));
        d.Command2->click();
    });
}

}  // namespace
