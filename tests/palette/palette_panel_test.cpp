/*
 * Checks the palette panel: stepping through entries, clearing the palette and choosing a
 * simulation. Tests set Colours and form.cColour directly, run a command through the command
 * object or through its button or menu, then read the labels, swatch, canvas and code text. The
 * labels show stored values, while the swatch shows them limited and simulated. The code text in
 * form.txtCol serves as a witness: it must stay the same when a command is not meant to rebuild
 * it.
 */
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

#include "PaletteFixture.h"
#include "editor/CanvasWidget.h"
#include "model/Module1.h"
#include "support/ScriptedPrompts.h"

namespace platform = vexlin::platform;

namespace {

using namespace palettetest;
using vexlin::ColourData;
using vexlin::Colours;

class PalettePanel : public PaletteFixture {};

// Stepping back from 0 goes to the last entry and stepping on from the last goes to 0. An index
// already past the end is brought back into range: with 3 entries, 5 goes to 0 forwards and to 2
// backwards.
TEST_F(PalettePanel, StepsWrapAroundThePalette) {
    struct Case {
        int entries;
        std::int32_t from;
        bool forward;
        std::int32_t to;
    };
    const Case cases[] = {
        {1, 0, false, 0},
        {1, 0, true, 0},
        {3, 0, false, 2},
        {3, 2, true, 0},
        {3, 1, true, 2},
        {3, 1, false, 0},
        {3, 3, false, 2},
        // past the end after a colour file shortened the palette
        {3, 5, true, 0},
        {3, 5, false, 2},
    };
    const ColourData entries[] = {{10, 20, 30}, {40, 50, 60}, {300, -5, 7}};
    for (const Case& c : cases) {
        Colours.assign(entries, entries + c.entries);
        form.cColour = c.from;
        if (c.forward) {
            commands.Command4_Click();
        } else {
            commands.Command3_Click();
        }
        SCOPED_TRACE(testing::Message()
                     << c.entries << " entries, from " << c.from << (c.forward ? " >" : " <"));
        EXPECT_EQ(form.cColour, c.to);
        EXPECT_EQ(Description(), "Custom " + std::to_string(c.to));
        const ColourData& e = entries[c.to];
        EXPECT_EQ(ChannelLabels(),
                  (std::array<std::string, 3>{std::to_string(e.Red), std::to_string(e.Green),
                                              std::to_string(e.Blue)}));
    }
}

TEST_F(PalettePanel, ButtonsStepAndShowTheEntryWithoutRefreshing) {
    Colours = {{0, 0, 0}, {300, -5, 128}};
    form.RefreshImg();
    const QString code = form.txtCol->toPlainText();
    // Makes the palette differ from the code text, so a refresh during a step would change the
    // text and fail the last check.
    Colours.push_back({1, 2, 3});
    form.Command4->click();
    EXPECT_EQ(form.cColour, 1);
    EXPECT_EQ(ChannelLabels(), (std::array<std::string, 3>{"300", "-5", "128"}));
    EXPECT_EQ(Swatch(), Rgb(255, 0, 128));  // the screen colour, limited
    form.Command3->click();
    EXPECT_EQ(form.cColour, 0);
    EXPECT_EQ(form.txtCol->toPlainText(), code);
}

TEST_F(PalettePanel, StepShowsTheSimulatedColourAndTheStoredValues) {
    Colours = {{0, 0, 0}, {200, 200, 200}};
    commands.mnuSimul_Simul_Click(0);
    // With two entries, stepping back from 0 wraps to entry 1.
    commands.Command3_Click();
    EXPECT_EQ(form.cColour, 1);
    EXPECT_EQ(Swatch(), Rgb(75, 75, 75));
    EXPECT_EQ(ChannelLabels(), (std::array<std::string, 3>{"200", "200", "200"}));
}

// Starts from seven equal entries with the last one shown. ScriptedPrompts answers the question
// from `answers` and records it in `asked`.
class ClearColours : public PaletteFixture {
protected:
    testsupport::ScriptedPrompts prompts;

    void SetUp() override {
        Colours.assign(7, ColourData{100, 150, 200});
        form.cColour = 5;
        // Setting cColour alone does not update the panel; the step to entry 6 does.
        commands.Command4_Click();  // shows entry 6
        form.RefreshImg();
    }
};

// The palette goes back to a single black entry, not to an empty list, so index 0 stays valid. The
// code text still describes the old seven entries.
TEST_F(ClearColours, YesLeavesOneBlackEntryAndTheCanvasUntilTheNextRefresh) {
    const QString code = form.txtCol->toPlainText();
    prompts.answers = {platform::MsgAnswer::Yes};
    commands.mnuOptions_ClearColours_Click();

    // Stops the test here if nothing was asked, since asked[0] would not exist.
    ASSERT_EQ(prompts.asked.size(), 1u);
    const auto& asked = prompts.asked[0];
    EXPECT_EQ(asked.text, "You will lose all colour information for this drawing. Continue?");
    EXPECT_EQ(asked.title, "Clear Colours");
    EXPECT_EQ(asked.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(asked.icon, platform::MsgIcon::Warning);
    EXPECT_EQ(asked.defaultButton, platform::MsgAnswer::Yes);

    EXPECT_EQ(Colours, (std::vector<ColourData>{{0, 0, 0}}));
    EXPECT_EQ(form.cColour, 0);
    EXPECT_EQ(Swatch(), Rgb(0, 0, 0));
    EXPECT_EQ(ChannelLabels(), (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_EQ(Description(), "Custom 0");
    EXPECT_EQ(form.txtCol->toPlainText(), code);
}

// Goes through the menu action instead of the command, which covers its connection as well.
TEST_F(ClearColours, NoChangesNothing) {
    prompts.answers = {platform::MsgAnswer::No};
    form.mnuOptions_ClearColours->trigger();
    EXPECT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(Colours.size(), 7u);
    EXPECT_EQ(form.cColour, 6);
    EXPECT_EQ(Swatch(), Rgb(100, 150, 200));
    EXPECT_EQ(ChannelLabels(), (std::array<std::string, 3>{"100", "150", "200"}));
    EXPECT_EQ(Description(), "Custom 6");
}

class SimulateMenu : public PaletteFixture {
protected:
    std::array<bool, 4> Checks() const { return form.SimulChecks(); }
    std::int64_t CanvasAt(float x, float y) const { return form.Picture1->Surface().Point(x, y); }
};

TEST_F(SimulateMenu, EachItemChecksItselfAloneWhetherOrNotItWasChecked) {
    // The repeated 2 and 3 matter: Qt toggles a checkable action when it is triggered, so a second
    // choice could leave the item unchecked.
    for (int i : {0, 2, 2, 1, 3, 3}) {
        form.mnuSimul_Simul[std::size_t(i)]->trigger();
        std::array<bool, 4> expected{};
        expected[std::size_t(i)] = true;
        EXPECT_EQ(Checks(), expected) << "item " << i;
    }
}

// Simulation changes what the canvas shows but not the stored colours, so the palette code stays
// the same.
TEST_F(SimulateMenu, PoorLightDarkensTheCanvasButNotThePaletteCode) {
    using vexlin::ShapeData;
    using vexlin::Value;
    Colours = {{0, 0, 0}, {255, 255, 255}};
    // The last field is the palette index: this rectangle is white and the next one black.
    vexlin::Shapes.push_back(
        ShapeData{vexlin::ShapeFilledRectangle, 10, 10, Value::Single(20), Value::Single(20), 1});
    vexlin::Shapes.push_back(
        ShapeData{vexlin::ShapeFilledRectangle, 50, 10, Value::Single(20), Value::Single(20), 0});
    commands.mnuOptions_Refresh_Click();
    const QString code = form.txtCol->toPlainText();
    EXPECT_FALSE(code.isEmpty());
    EXPECT_EQ(CanvasAt(20, 20), std::int64_t(Rgb(255, 255, 255)));

    commands.mnuSimul_Simul_Click(0);
    EXPECT_EQ(Checks(), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_TRUE(form.windowTitle().endsWith("(Original GP32 (poor light))"));
    // Point (200, 200) lies outside both rectangles and shows the background. The expected
    // channels are 125 lower than in mode 3, so 245 becomes 120 and 235 becomes 110, while black
    // stays at 0.
    EXPECT_EQ(CanvasAt(200, 200), std::int64_t(Rgb(120, 120, 110)));
    EXPECT_EQ(CanvasAt(20, 20), std::int64_t(Rgb(130, 130, 130)));
    EXPECT_EQ(CanvasAt(60, 20), std::int64_t(Rgb(0, 0, 0)));
    EXPECT_EQ(form.txtCol->toPlainText(), code);

    // Going straight from mode 0 to mode 3 brings back full white, so the darkening does not build
    // up on the canvas.
    commands.mnuSimul_Simul_Click(3);
    EXPECT_EQ(CanvasAt(200, 200), std::int64_t(Rgb(245, 245, 235)));
    EXPECT_EQ(CanvasAt(20, 20), std::int64_t(Rgb(255, 255, 255)));
}

// No refresh is called between modes, so choosing a mode must itself repaint the background.
TEST_F(SimulateMenu, BackColourFollowsEveryMode) {
    const std::uint32_t back[] = {Rgb(120, 120, 110), Rgb(230, 230, 220), Rgb(255, 255, 245),
                                  Rgb(245, 245, 235)};
    for (std::int16_t i = 0; i < 4; ++i) {
        commands.mnuSimul_Simul_Click(i);
        EXPECT_EQ(CanvasAt(0, 0), std::int64_t(back[i])) << "mode " << i;
    }
}

}  // namespace
