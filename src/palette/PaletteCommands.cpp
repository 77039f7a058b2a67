#include "palette/PaletteCommands.h"

#include "editor/Form1.h"

namespace vexlin {

PaletteCommands::PaletteCommands(Form1& form) : QObject(&form), form_(form) {}

void PaletteCommands::Command3_Click() {}
void PaletteCommands::Command4_Click() {}
void PaletteCommands::mnuOptions_ClearColours_Click() {}
void PaletteCommands::mnuSimul_Simul_Click(std::int16_t) {}
void PaletteCommands::mnuOptions_Refresh_Click() {}
void PaletteCommands::Command5_Click() {}
void PaletteCommands::mnuOptions_Add_Click() {}

}  // namespace vexlin
