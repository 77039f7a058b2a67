#pragma once
// The main window: its controls, its public state and its public operations. The palette and
// file commands live in their own layers and reach the window only through what is public here:
// they may read its controls and connect their signals, but change what the window shows only
// through its operations.
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/EditorState.h"
#include "model/Module1.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace vexlin {

class CanvasWidget;
class CodePane;

class Form1 : public QMainWindow, public EditorState {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);  // builds the window and runs its Load
    ~Form1() override;

    // ---- public operations ----
    std::string ReturnColoursCode();
    void DeleteShape(std::int32_t Which);
    void AutoSetCaption();
    std::int32_t CheckNearBox(float X, float Y);
    std::int32_t CheckNearBox2(float X, float Y);
    std::int32_t CheckReadyToMove(float X, float Y);
    std::uint32_t GetColour(std::int32_t WhatColour);
    void RefreshImg();
    void DrawShape(std::int32_t n);
    std::string ReturnCode();

    // The check marks of the Simulate items and the sprite box, as the builders read them.
    std::array<bool, 4> SimulChecks() const;
    bool SpriteMode() const;
    // The canvas back colour (Picture1.BackColor), packed 0x00BBGGRR.
    void SetCanvasBackColour(std::uint32_t colour);
    // The palette panel shows an entry: the swatch in screenColour (packed 0x00BBGGRR), the
    // three channel labels as given and "Custom " + index. Callers decide what is shown.
    void ShowPaletteEntry(std::int64_t index, const std::array<std::string, 3>& channelTexts,
                          std::uint32_t screenColour);
    // Checks Simulate item index (0..3) alone.
    void CheckSimulItem(std::int16_t index);

    // ---- event handlers ----
    void Form_Load();
    void Combo1_Change();
    void Combo1_Click();
    void Option1_Click(std::int16_t Index);
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);
    void Picture1_MouseUp(int Button, int Shift, float X, float Y);
    void Check1_Click();
    void cmdSetMe_Click();
    void mnuEdit_Click();  // the menu opens
    void mnuEdit_Hide();   // the menu closes
    void mnuEdit_Delete_Click();
    void mnuEdit_EditShape_Click();
    void mnuHelp_About_Click();
    void mnuHelp_Guide_Click();

    // ---- controls ----
    // Each objectName is the control's name here; a member of an array is "Option1(0)".
    std::array<QToolButton*, 6> Option1{};  // the tool buttons, indexed by Tool
    QButtonGroup* Option1Group = nullptr;   // keeps one of Option1 pressed
    std::array<QLabel*, 2> Label2{};        // pointer X and Y
    QLabel* Picture2 = nullptr;             // the console bezel
    CanvasWidget* Picture1 = nullptr;       // the canvas
    std::array<QLabel*, 2> Label3{};        // the vertical pane labels
    QPlainTextEdit* txtOut = nullptr;       // the shape code pane
    QPlainTextEdit* txtCol = nullptr;       // the palette code pane
    std::array<QGroupBox*, 3> Frame1{};     // the frames "Colours", "Sprite" and "Screenpage"
    QCheckBox* Check1 = nullptr;            // "This is a sprite"
    std::array<QLabel*, 2> Label1{};        // the sprite note and "Draw to page:"
    QPushButton* cmdSetMe = nullptr;        // starts placing the hot spot
    QComboBox* Combo1 = nullptr;            // the screen page
    // The palette panel in Frame1[0]; its behaviour belongs to the palette commands, what it
    // shows is set through ShowPaletteEntry.
    QPushButton* Command3 = nullptr;     // "<", the previous entry
    QLabel* picColour = nullptr;         // the swatch
    QPushButton* Command4 = nullptr;     // ">", the next entry
    QLabel* lblDescColour = nullptr;     // "Custom " and the entry's index
    std::array<QLabel*, 3> lblColour{};  // the entry's red, green and blue
    QPushButton* Command5 = nullptr;     // opens Add Colour

    // ---- menus ---- (named by menu path, objectNames alike)
    QMenu* mnuFile = nullptr;                    // "&File"
    QAction* mnuFile_New = nullptr;              // "&New Drawing"
    QAction* mnuFile_Open = nullptr;             // "&Open Drawing && Colours..."
    QAction* mnuFile_Save = nullptr;             // "&Save Drawing && Colours..."
    QAction* mnuFile_Quit = nullptr;             // "E&xit"
    QMenu* mnuEdit = nullptr;                    // enabled with the select tool
    QAction* mnuEdit_Delete = nullptr;           // deletes the selected shape
    QAction* mnuEdit_EditShape = nullptr;        // opens Shape Data
    QAction* mnuEdit_Front = nullptr;            // shown disabled, does nothing
    QAction* mnuEdit_Back = nullptr;             // shown disabled, does nothing
    QAction* mnuEdit_ChangeColour = nullptr;     // shown enabled, does nothing
    QMenu* mnuOptions = nullptr;                 // "&Options"
    QAction* mnuOptions_Load = nullptr;          // loads a colour file
    QAction* mnuOptions_Save = nullptr;          // saves a colour file
    QAction* mnuOptions_Add = nullptr;           // opens Add Colour
    QAction* mnuOptions_ClearColours = nullptr;  // resets the palette to one black entry
    QAction* mnuOptions_Refresh = nullptr;       // RefreshImg
    QMenu* mnuOptions_Simul = nullptr;           // "&Simulate"
    std::array<QAction*, 4> mnuSimul_Simul{};    // the Simulate modes; the checked one rules
    QMenu* mnuHelp = nullptr;                    // "&Help"
    QAction* mnuHelp_About = nullptr;            // opens the About box
    QAction* mnuHelp_Guide = nullptr;            // opens the online guide

private:
    void BuildControls();  // layout, pictures, fonts, start states
    void BuildMenus();
    void WireEvents();  // every signal of the window's own controls, in one place
    void DrawShape(std::int32_t n, const std::array<bool, 4>& simulChecks);

    std::unique_ptr<CodePane> outPane_;
    std::unique_ptr<CodePane> colPane_;
    std::string shapeCode_;  // reused by every refresh
};

}  // namespace vexlin
