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
    void mnuEdit_Click();
    void mnuEdit_Delete_Click();
    void mnuEdit_EditShape_Click();
    void mnuHelp_About_Click();
    void mnuHelp_Guide_Click();

    // ---- controls ----
    std::array<QToolButton*, 6> Option1{};
    QButtonGroup* Option1Group = nullptr;
    std::array<QLabel*, 2> Label2{};  // pointer X and Y
    QLabel* Picture2 = nullptr;       // the console bezel
    CanvasWidget* Picture1 = nullptr;
    std::array<QLabel*, 2> Label3{};  // the vertical pane labels
    QPlainTextEdit* txtOut = nullptr;
    QPlainTextEdit* txtCol = nullptr;
    std::array<QGroupBox*, 3> Frame1{};
    QCheckBox* Check1 = nullptr;
    std::array<QLabel*, 2> Label1{};  // the sprite note and "Draw to page:"
    QPushButton* cmdSetMe = nullptr;
    QComboBox* Combo1 = nullptr;
    // The palette panel in Frame1[0]; its behaviour belongs to the palette commands, what it
    // shows is set through ShowPaletteEntry.
    QPushButton* Command3 = nullptr;
    QLabel* picColour = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* lblDescColour = nullptr;
    std::array<QLabel*, 3> lblColour{};
    QPushButton* Command5 = nullptr;

    // ---- menus ----
    QMenu* mnuFile = nullptr;
    QAction* mnuFile_New = nullptr;
    QAction* mnuFile_Open = nullptr;
    QAction* mnuFile_Save = nullptr;
    QAction* mnuFile_Quit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEdit_Delete = nullptr;
    QAction* mnuEdit_EditShape = nullptr;
    QAction* mnuEdit_Front = nullptr;
    QAction* mnuEdit_Back = nullptr;
    QAction* mnuEdit_ChangeColour = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuOptions_Load = nullptr;
    QAction* mnuOptions_Save = nullptr;
    QAction* mnuOptions_Add = nullptr;
    QAction* mnuOptions_ClearColours = nullptr;
    QAction* mnuOptions_Refresh = nullptr;
    QMenu* mnuOptions_Simul = nullptr;
    std::array<QAction*, 4> mnuSimul_Simul{};
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelp_About = nullptr;
    QAction* mnuHelp_Guide = nullptr;

private:
    void BuildControls();  // layout, pictures, fonts, start states
    void BuildMenus();
    void WireEvents();     // every signal of the window's own controls, in one place
    void DrawShape(std::int32_t n, const std::array<bool, 4>& simulChecks);

    std::unique_ptr<CodePane> outPane_;
    std::unique_ptr<CodePane> colPane_;
    std::string shapeCode_;  // reused by every refresh
};

}  // namespace vexlin
