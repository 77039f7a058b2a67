#pragma once
// The palette panel, the Simulate menu, Refresh and the Add Colour dialog, acting on the main
// window through its public operations.
#include <QObject>
#include <cstdint>

namespace vexlin {

class Form1;

class PaletteCommands : public QObject {
    Q_OBJECT
public:
    explicit PaletteCommands(Form1& form);

    void Command3_Click();  // "<"
    void Command4_Click();  // ">"
    void mnuOptions_ClearColours_Click();
    void mnuSimul_Simul_Click(std::int16_t Index);
    void mnuOptions_Refresh_Click();
    void Command5_Click();  // "Add a colour..."
    void mnuOptions_Add_Click();

private:
    void ShowCurrentColour();  // swatch and labels for entry cColour
    void ShowAddColour();

    Form1& form_;
};

}  // namespace vexlin
