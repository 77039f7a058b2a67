#include "editor/Form1.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "editor/CanvasWidget.h"
#include "editor/CodePane.h"

namespace vexlin {

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
    BuildControls();
    BuildMenus();
    WireEvents();
    outPane_ = std::make_unique<CodePane>(txtOut);
    colPane_ = std::make_unique<CodePane>(txtCol);
    Form_Load();
}

Form1::~Form1() = default;

void Form1::BuildControls() {
    // Placeholder construction so that every control exists; layout comes later.
    auto* central = new QWidget(this);
    setCentralWidget(central);
    Option1Group = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        Option1[i] = new QToolButton(central);
        Option1[i]->setCheckable(true);
        Option1Group->addButton(Option1[i], i);
    }
    Option1[0]->setChecked(true);
    Option1[3]->setEnabled(false);
    for (auto& l : Label2) l = new QLabel(central);
    Picture2 = new QLabel(central);
    Picture1 = new CanvasWidget(central);
    Picture1->setGeometry(102, 35, 320, 240);
    for (auto& l : Label3) l = new QLabel(central);
    txtOut = new QPlainTextEdit(central);
    txtCol = new QPlainTextEdit(central);
    for (auto& f : Frame1) f = new QGroupBox(central);
    Check1 = new QCheckBox(Frame1[1]);
    Label1[0] = new QLabel(Frame1[1]);
    cmdSetMe = new QPushButton(Frame1[1]);
    cmdSetMe->setEnabled(false);
    Label1[1] = new QLabel(Frame1[2]);
    Combo1 = new QComboBox(Frame1[2]);
    Combo1->setEditable(true);
    Command3 = new QPushButton("<", Frame1[0]);
    picColour = new QLabel(Frame1[0]);
    Command4 = new QPushButton(">", Frame1[0]);
    lblDescColour = new QLabel("Custom 0", Frame1[0]);
    for (auto& l : lblColour) l = new QLabel("0", Frame1[0]);
    Command5 = new QPushButton("Add a &colour...", Frame1[0]);
}

void Form1::BuildMenus() {
    mnuFile = menuBar()->addMenu("&File");
    mnuFile_New = mnuFile->addAction("&New Drawing");
    mnuFile_Open = mnuFile->addAction("&Open Drawing && Colours...");
    mnuFile_Save = mnuFile->addAction("&Save Drawing && Colours...");
    mnuFile->addSeparator();
    mnuFile_Quit = mnuFile->addAction("E&xit");
    mnuEdit = menuBar()->addMenu("&Edit");
    mnuEdit_Delete = mnuEdit->addAction("&Delete Selected Shape");
    mnuEdit_EditShape = mnuEdit->addAction("&Edit Shape Data...");
    mnuEdit_Front = mnuEdit->addAction("Bring To &Front");
    mnuEdit_Back = mnuEdit->addAction("Send To &Back");
    mnuEdit->addSeparator();
    mnuEdit_ChangeColour = mnuEdit->addAction("&Change Shape Colour");
    mnuOptions = menuBar()->addMenu("&Options");
    mnuOptions_Load = mnuOptions->addAction("&Load Colours From File...");
    mnuOptions_Save = mnuOptions->addAction("&Save Colour File...");
    mnuOptions_Add = mnuOptions->addAction("&Add Colour...");
    mnuOptions_ClearColours = mnuOptions->addAction("&Clear Colours");
    mnuOptions->addSeparator();
    mnuOptions_Refresh = mnuOptions->addAction("&Refresh");
    mnuOptions_Simul = mnuOptions->addMenu("&Simulate");
    const char* names[] = {"Original GP32 (poor light)", "Original GP32 (good light)",
                           "Backlit GP32", "Actual Colours"};
    for (int i = 0; i < 4; ++i) {
        mnuSimul_Simul[i] = mnuOptions_Simul->addAction(names[i]);
        mnuSimul_Simul[i]->setCheckable(true);
    }
    mnuSimul_Simul[3]->setChecked(true);
    mnuHelp = menuBar()->addMenu("&Help");
    mnuHelp_About = mnuHelp->addAction("&About...");
    mnuHelp_Guide = mnuHelp->addAction("&Online guide...");
}

void Form1::WireEvents() {}

void Form1::Form_Load() {
    SetCanvasBackColour(0xEBF5F5);
    ScreenPage = "nflip";
    cColour = 0;
    DrawingReset();
    PaletteReset();
    AutoSetCaption();
}

void Form1::AutoSetCaption() {}
void Form1::Combo1_Change() {}
void Form1::Combo1_Click() {}

std::array<bool, 4> Form1::SimulChecks() const {
    std::array<bool, 4> c{};
    for (int i = 0; i < 4; ++i) c[i] = mnuSimul_Simul[i]->isChecked();
    return c;
}

bool Form1::SpriteMode() const { return Check1->checkState() == Qt::Checked; }

void Form1::SetCanvasBackColour(std::uint32_t colour) {
    Picture1->surface().SetBackColour(colour);
    Picture1->surface().Clear();
    Picture1->update();
}

}  // namespace vexlin
