#include "editor/Form1.h"

#include <QAction>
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
    auto* central = new QWidget(this);
    setCentralWidget(central);
    Picture1 = new CanvasWidget(central);
    Picture1->setGeometry(102, 35, 320, 240);
    txtOut = new QPlainTextEdit(central);
    txtCol = new QPlainTextEdit(central);
    Check1 = new QCheckBox(central);
    Combo1 = new QComboBox(central);
}

void Form1::BuildMenus() {
    mnuOptions = menuBar()->addMenu("&Options");
    mnuOptions_Simul = mnuOptions->addMenu("&Simulate");
    const char* names[] = {"Original GP32 (poor light)", "Original GP32 (good light)",
                           "Backlit GP32", "Actual Colours"};
    for (int i = 0; i < 4; ++i) {
        mnuSimul_Simul[i] = mnuOptions_Simul->addAction(names[i]);
        mnuSimul_Simul[i]->setCheckable(true);
    }
    mnuSimul_Simul[3]->setChecked(true);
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
