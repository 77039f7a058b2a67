/*
 * Ties the window's palette and Simulate controls to handlers that work on the shared Colours list
 * and on cColour, the index of the current entry. The step handlers bring cColour into range first
 * and then let ShowCurrentColour copy that entry to the panel. Clearing resets the list before it
 * takes the new last index. The two ways to add a colour meet in ShowAddColour.
 */
#include "palette/PaletteCommands.h"

#include <QAction>
#include <QPushButton>
#include <array>

#include "editor/Form1.h"
#include "model/Module1.h"
#include "model/Number.h"
#include "palette/frmColours.h"
#include "platform/Modal.h"
#include "platform/Prompts.h"

namespace vexlin {
namespace {

// Canvas back colour of each Simulate mode, packed 0x00BBGGRR: the screen under that light.
constexpr std::array<std::uint32_t, 4> kSimulBackColour{
    0x6E7878,  // poor light: RGB(120, 120, 110)
    0xDCE6E6,  // good light: RGB(230, 230, 220)
    0xF5FFFF,  // backlit:    RGB(255, 255, 245)
    0xEBF5F5,  // actual:     RGB(245, 245, 235)
};

std::int32_t LastColourIndex() { return std::int32_t(Colours.size()) - 1; }

}  // namespace

// The form is the parent, so Qt deletes this object along with it. The form's controls must exist
// before this runs, because they are connected at once.
PaletteCommands::PaletteCommands(Form1& form) : QObject(&form), form_(form) {
    connect(form.Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(form.Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(form.Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(form.mnuOptions_Add, &QAction::triggered, this, [this] { mnuOptions_Add_Click(); });
    connect(form.mnuOptions_ClearColours, &QAction::triggered, this,
            [this] { mnuOptions_ClearColours_Click(); });
    connect(form.mnuOptions_Refresh, &QAction::triggered, this,
            [this] { mnuOptions_Refresh_Click(); });
    for (std::int16_t i = 0; i < 4; ++i) {
        // i is captured by value, so each action keeps its own mode number.
        connect(form.mnuSimul_Simul[std::size_t(i)], &QAction::triggered, this,
                [this, i] { mnuSimul_Simul_Click(i); });
    }
}

void PaletteCommands::Command3_Click() {
    form_.cColour = form_.cColour - 1;
    // -1 wraps to the last entry; so does an index still past the end after a colour file
    // shortened the palette, so that the entry shown always exists.
    if (form_.cColour < 0 || form_.cColour > LastColourIndex()) form_.cColour = LastColourIndex();
    ShowCurrentColour();
}

void PaletteCommands::Command4_Click() {
    form_.cColour = form_.cColour + 1;
    // With 5 entries a step from 4 gives 5, which is past the last index 4, so the display returns
    // to entry 0.
    if (form_.cColour > LastColourIndex() || form_.cColour < 0) form_.cColour = 0;
    ShowCurrentColour();
}

void PaletteCommands::ShowCurrentColour() {
    const ColourData& entry = Colours[std::size_t(form_.cColour)];
    form_.ShowPaletteEntry(
        form_.cColour,
        {PlainForm(std::int64_t(entry.Red)), PlainForm(std::int64_t(entry.Green)),
         PlainForm(std::int64_t(entry.Blue))},
        form_.GetColour(form_.cColour));
}

void PaletteCommands::mnuOptions_ClearColours_Click() {
    const platform::MsgAnswer answer = platform::CurrentPrompts().MsgBox(
        "You will lose all colour information for this drawing. Continue?", "Clear Colours",
        platform::MsgButtons::YesNo, platform::MsgIcon::Warning, platform::MsgAnswer::Yes);
    if (answer != platform::MsgAnswer::Yes) return;
    // The reset comes first because both uses of LastColourIndex below must count the new palette.
    PaletteReset();
    form_.ShowPaletteEntry(LastColourIndex(), {"0", "0", "0"}, 0x000000);
    form_.cColour = LastColourIndex();
}

void PaletteCommands::mnuSimul_Simul_Click(std::int16_t Index) {
    // Keeps the lookup in the four-entry colour table within bounds; any other index changes
    // nothing.
    if (Index < 0 || Index > 3) return;
    form_.CheckSimulItem(Index);
    form_.SetCanvasBackColour(kSimulBackColour[std::size_t(Index)]);
    form_.AutoSetCaption();
    form_.RefreshImg();
}

void PaletteCommands::mnuOptions_Refresh_Click() { form_.RefreshImg(); }

void PaletteCommands::Command5_Click() { ShowAddColour(); }

void PaletteCommands::mnuOptions_Add_Click() { ShowAddColour(); }

void PaletteCommands::ShowAddColour() {
    // The dialog itself adds the entry and moves cColour, so the modal result is not needed here.
    frmColours dialog(form_);
    platform::RunModal(dialog);
}

}  // namespace vexlin
