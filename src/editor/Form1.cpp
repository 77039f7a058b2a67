/*
 * Builds the main window out of widgets at fixed positions, connects their signals to handlers and
 * sets the state the program starts in. The constructor runs the steps in order: controls, then
 * menus, then connections, then the two code panes, and Form_Load last. Handlers copy what the
 * user enters into fields such as ScreenPage before they ask for a redraw. The smaller methods at
 * the end let the rest of the class read the Simulate and sprite marks or change the canvas,
 * palette panel and caption without touching the widgets.
 */
#include "editor/Form1.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <utility>

#include "editor/CanvasWidget.h"
#include "editor/CodePane.h"
#include "editor/Fonts.h"
#include "editor/PanelStyle.h"
#include "editor/Pictures.h"
#include "editor/WidgetColours.h"
#include "model/Number.h"

namespace vexlin {
namespace {

// The central widget gets exactly this size, and every control is placed in absolute pixels within
// it. The code panes reach furthest: 56 + 601 = 657 across and 432 + 81 = 513 down, so a larger
// pane needs larger values here.
constexpr int kClientWidth = 661;
constexpr int kClientHeight = 522;
const QColor kBackColour(248, 248, 248);

// The parent owns the label. Top alignment is set because QLabel centres its text vertically by
// default, which would shift captions in the taller rectangles.
QLabel* MakeLabel(QWidget* parent, const QString& text, QRect place, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The objectName of member i of a control array: "Option1(0)".
QString ArrayName(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// The pane stays editable; CodePane notices edits by hand through the document's signal. Without
// wrapping, each code line takes one row, and the permanent scroll bars keep the visible area the
// same size whatever the text.
QPlainTextEdit* MakePane(QWidget* parent, QRect place) {
    auto* pane = new QPlainTextEdit(parent);
    pane->setGeometry(place);
    pane->setFont(CodeFont());
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setTabChangesFocus(true);  // Tab moves on, so the keyboard can leave the pane
    return pane;
}

// Centres the window on its screen the first time it is shown, when its frame is known.
class CentreOnFirstShow final : public QObject {
public:
    // The window is also the parent, so the filter is freed with it even if the window is never
    // shown.
    explicit CentreOnFirstShow(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    // Acts on the first Show event only: it takes itself off the window before moving it, so later
    // shows keep the place the user chose. deleteLater is used because the object is still running
    // its own method here. Returning false lets the window handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            if (QScreen* screen = window_->screen()) {
                QRect frame = window_->frameGeometry();
                frame.moveCenter(screen->availableGeometry().center());
                window_->move(frame.topLeft());
            }
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
};

// Leaves one key of a text field to the window's shortcut. Some desktops' key schemes give a
// field Ctrl+E as end of line (the End key does the same), which would keep Edit Shape Data's
// shortcut from the window while the screen-page box holds the focus.
class LeaveKeyToWindow final : public QObject {
public:
    // The field owns the filter. The key is copied, so a shortcut changed later on the menu entry
    // is not picked up.
    LeaveKeyToWindow(QWidget* field, QKeySequence key) : QObject(field), key_(std::move(key)) {
        field->installEventFilter(this);
    }

protected:
    // Qt sends ShortcutOverride to the focused widget before it runs a shortcut, and a widget that
    // accepts it gets the key as ordinary input instead. Returning true for the matching key keeps
    // the event from the field, which then cannot accept it. All other keys and events pass
    // through unchanged.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        if (QKeySequence(press->keyCombination()) != key_) return false;
        event->ignore();  // not claimed by the field, so the shortcut runs
        return true;
    }

private:
    QKeySequence key_;
};

}  // namespace

// The order matters: WireEvents connects widgets and actions that the two build steps create, and
// each CodePane attaches to the document of an existing text box. Form_Load reads the combo box,
// the tool tips and the Simulate marks, so it has to come after them all.
Form1::Form1(QWidget* parent) : QMainWindow(parent) {
    BuildControls();
    BuildMenus();
    WireEvents();
    outPane_ = std::make_unique<CodePane>(txtOut);
    colPane_ = std::make_unique<CodePane>(txtCol);
    Form_Load();
}

// Defined here, where CodePane is a complete type, as deleting the two panes requires. Members go
// before the base class deletes the child widgets, so each CodePane drops its connection while its
// text box still exists.
Form1::~Form1() = default;

// Widgets are created with a parent that deletes them, so the member pointers set here do not own
// anything. Positions are relative to that parent: the central widget, or the frame a control sits
// in.
void Form1::BuildControls() {
    // A fixed single border: minimise and close, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setObjectName("Form1");
    setWindowIcon(pictures::ProgramIcon());
    SetBackColour(*this, kBackColour);
    new CentreOnFirstShow(this);

    auto* central = new QWidget(this);
    central->setFixedSize(kClientWidth, kClientHeight);
    SetBackColour(*central, kBackColour);
    setCentralWidget(central);
    // Makes the window follow its size hint, the menu bar plus the fixed central widget, so it
    // cannot be resized whatever the platform makes of the window flags.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Tool buttons, select at the top and then the five shape tools.
    static const char* const kTips[6] = {
        "Line", "Rectangle",       "Filled Rectangle", "Ellipse (experimental)",
        "Text", "Select/Move/Edit"};
    // Indexed by tool number, so the select tool, number 5, stands first at 8. The others are 32
    // pixels apart but 33 high, so neighbours share one row: tool 0 covers rows 48 to 80 and tool
    // 1 starts at 80.
    static const int kTops[6] = {48, 80, 112, 144, 176, 8};
    Option1Group = new QButtonGroup(this);
    Option1Group->setObjectName("Option1");
    Option1Group->setExclusive(true);
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(central);
        b->setObjectName(ArrayName("Option1", i));
        b->setGeometry(8, kTops[i], 33, 33);
        b->setCheckable(true);
        b->setAutoRaise(false);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setIcon(QIcon(pictures::ToolPicture(i)));
        b->setIconSize(QSize(pictures::kToolPictureSize, pictures::kToolPictureSize));
        // AutoSetCaption also puts this text in the window title as the name of the current tool.
        b->setToolTip(QString::fromLatin1(kTips[i]));
        b->setFocusPolicy(Qt::StrongFocus);  // a click takes the keyboard focus from a text field
        // The button's id equals its index in Option1, and it is the number that idClicked later
        // hands to Option1_Click.
        Option1Group->addButton(b, i);
        Option1[i] = b;
    }
    // Checking a button from code emits no idClicked, so this marks the line tool without running
    // its handler.
    Option1[0]->setChecked(true);
    Option1[3]->setEnabled(false);  // the ellipse tool stays off for the whole run

    Label2[0] = MakeLabel(central, "X 0", QRect(8, 288, 41, 17), Verdana(8.25, true));
    Label2[1] = MakeLabel(central, "Y 0", QRect(8, 304, 41, 17), Verdana(8.25, true));
    for (int i = 0; i < 2; ++i) Label2[i]->setObjectName(ArrayName("Label2", i));

    // The bezel shows the top-left of its picture, unscaled; the canvas sits in its window.
    Picture2 = new QLabel(central);
    Picture2->setObjectName("Picture2");
    Picture2->setGeometry(56, 0, 417, 321);
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture2->setPixmap(pictures::Bezel());
    SetBackColour(*Picture2, kBackColour);

    Picture1 = new CanvasWidget(central);
    Picture1->setObjectName("Picture1");
    // The canvas is a sibling of the bezel, not its child, so the bezel's left edge of 56 is
    // added. The bezel starts at row 0, so its top needs no such term.
    Picture1->move(56 + pictures::kBezelScreenLeft, pictures::kBezelScreenTop);
    Picture1->setFont(NamedFont("Courier New", 9));
    // The two widgets overlap, and the canvas has to be the upper one to be seen and to receive
    // the mouse.
    Picture1->raise();

    // A 17-pixel-wide label wraps at every blank, so the letters stand one below the other.
    for (int i = 0; i < 2; ++i) {
        Label3[i] = MakeLabel(central, i == 0 ? "S H A P E S" : "C O L O U R",
                              QRect(40, i == 0 ? 336 : 432, 17, 89), Verdana());
        Label3[i]->setObjectName(ArrayName("Label3", i));
        Label3[i]->setWordWrap(true);
    }
    txtOut = MakePane(central, QRect(56, 328, 601, 97));
    txtCol = MakePane(central, QRect(56, 432, 601, 81));
    txtOut->setObjectName("txtOut");
    txtCol->setObjectName("txtCol");

    // Made after the central widget, so that it outlives the controls that use it.
    auto* panelStyle = new PanelStyle;
    // setStyle does not take ownership, so the one style shared by the frames and Check1 is given
    // to the window to delete.
    panelStyle->setParent(this);
    static const char* const kFrameTitles[3] = {"Colours", "Sprite", "Screenpage"};
    static const QRect kFramePlaces[3] = {QRect(488, 8, 161, 113), QRect(488, 128, 161, 113),
                                          QRect(488, 248, 161, 65)};
    for (int i = 0; i < 3; ++i) {
        Frame1[i] = new QGroupBox(QString::fromLatin1(kFrameTitles[i]), central);
        Frame1[i]->setObjectName(ArrayName("Frame1", i));
        Frame1[i]->setStyle(panelStyle);
        Frame1[i]->setGeometry(kFramePlaces[i]);
        Frame1[i]->setFont(Verdana());
    }

    // The palette panel: only its layout lives here.
    QGroupBox* colours = Frame1[0];
    Command3 = new QPushButton("<", colours);
    Command3->setObjectName("Command3");
    Command3->setGeometry(16, 16, 25, 25);
    Command3->setFont(Verdana(11.25, true));
    picColour = new QLabel(colours);
    picColour->setObjectName("picColour");
    picColour->setGeometry(40, 16, 79, 25);
    SetBackColour(*picColour, QColor(Qt::black));
    Command4 = new QPushButton(">", colours);
    Command4->setObjectName("Command4");
    Command4->setGeometry(120, 16, 25, 25);
    Command4->setFont(Verdana(11.25, true));
    lblDescColour = new QLabel("Custom 0", colours);
    lblDescColour->setObjectName("lblDescColour");
    lblDescColour->setGeometry(0, 40, 161, 17);
    lblDescColour->setFont(Verdana());
    lblDescColour->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    static const QColor kChannelBack[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    static const QColor kChannelInk[3] = {Qt::white, Qt::black, Qt::white};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel("0", colours);
        l->setObjectName(ArrayName("lblColour", i));
        // Boxes 41 wide at steps of 40 share one pixel column: they start at 20, 60 and 100, and
        // the last ends at 140. Index 0 is red, 1 green and 2 blue, the order ShowPaletteEntry
        // fills them in.
        l->setGeometry(20 + 40 * i, 56, 41, 15);
        l->setFont(Verdana());
        l->setAlignment(Qt::AlignCenter);
        SetBackColour(*l, kChannelBack[i]);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, kChannelInk[i]);
        l->setPalette(pal);
        lblColour[i] = l;
    }
    Command5 = new QPushButton("Add a &colour...", colours);
    Command5->setObjectName("Command5");
    Command5->setGeometry(16, 80, 129, 25);

    // The sprite frame.
    QGroupBox* sprite = Frame1[1];
    Check1 = new QCheckBox("This is a sprite", sprite);
    Check1->setObjectName("Check1");
    Check1->setGeometry(8, 24, 145, 17);
    Check1->setFont(Verdana());
    Check1->setStyle(panelStyle);  // the box stands right of its caption
    Label1[0] = MakeLabel(sprite, "(adds meX, meY to each object's co-ordinates)",
                          QRect(8, 40, 145, 33), Verdana(8.25, false, true));
    // The Label1 array spans two frames: member 0 belongs to the sprite frame, member 1 to the
    // screen-page frame.
    Label1[0]->setObjectName(ArrayName("Label1", 0));
    Label1[0]->setWordWrap(true);
    cmdSetMe = new QPushButton("Set meX, meY hot spot", sprite);
    cmdSetMe->setObjectName("cmdSetMe");
    cmdSetMe->setGeometry(8, 72, 145, 25);
    cmdSetMe->setFont(Verdana());
    cmdSetMe->setCursor(Qt::ArrowCursor);
    // Starts disabled, in step with the sprite box, which starts unchecked.
    cmdSetMe->setEnabled(false);

    // The screen-page frame.
    QGroupBox* page = Frame1[2];
    Label1[1] = MakeLabel(page, "Draw to page:", QRect(8, 16, 145, 17), Verdana());
    Label1[1]->setObjectName(ArrayName("Label1", 1));
    Combo1 = new QComboBox(page);
    Combo1->setObjectName("Combo1");
    Combo1->setGeometry(8, 32, 145, 21);
    Combo1->setFont(NamedFont("Courier", 9.75));
    Combo1->setEditable(true);
    // Typed text is the screen page exactly as typed: no completion, and Enter adds no item.
    Combo1->setCompleter(nullptr);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // Form_Load reads this text back before it fills the list and restores it afterwards.
    Combo1->setEditText("nflip");
}

// Each entry's shortcut belongs to its action, so a key press and a menu click both arrive as the
// same triggered signal.
void Form1::BuildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu("&File");
    mnuFile_New = mnuFile->addAction("&New Drawing");
    mnuFile_New->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // The doubled ampersand shows as a single one; a lone one would mark the next character as the
    // access key.
    mnuFile_Open = mnuFile->addAction("&Open Drawing && Colours...");
    mnuFile_Open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFile_Save = mnuFile->addAction("&Save Drawing && Colours...");
    mnuFile_Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFile->addSeparator()->setObjectName("mnuFile_Seperator");  // sic: the program's own name
    mnuFile_Quit = mnuFile->addAction("E&xit");

    mnuEdit = bar->addMenu("&Edit");
    mnuEdit_Delete = mnuEdit->addAction("&Delete Selected Shape");
    // A focused text field claims Del for its own editing, so the shortcut gets through when the
    // focus is elsewhere, for example on the canvas after a press.
    mnuEdit_Delete->setShortcut(QKeySequence(Qt::Key_Delete));
    mnuEdit_EditShape = mnuEdit->addAction("&Edit Shape Data...");
    mnuEdit_EditShape->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuEdit_Front = mnuEdit->addAction("Bring To &Front");
    mnuEdit_Front->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuEdit_Front->setEnabled(false);
    mnuEdit_Back = mnuEdit->addAction("Send To &Back");
    mnuEdit_Back->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuEdit_Back->setEnabled(false);
    mnuEdit->addSeparator()->setObjectName("mnuEdit_Sep");
    mnuEdit_ChangeColour = mnuEdit->addAction("&Change Shape Colour");
    mnuEdit_ChangeColour->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    mnuEdit->setEnabled(false);
    // While the menu's own action is disabled, Qt also holds back the shortcuts of the entries
    // inside, so Del and Ctrl+E do nothing until the menu is enabled.
    mnuEdit->menuAction()->setEnabled(false);

    mnuOptions = bar->addMenu("&Options");
    mnuOptions_Load = mnuOptions->addAction("&Load Colours From File...");
    mnuOptions_Load->setShortcut(QKeySequence(Qt::Key_F2));
    mnuOptions_Save = mnuOptions->addAction("&Save Colour File...");
    mnuOptions_Save->setShortcut(QKeySequence(Qt::Key_F3));
    mnuOptions_Add = mnuOptions->addAction("&Add Colour...");
    mnuOptions_Add->setShortcut(QKeySequence(Qt::Key_F4));
    mnuOptions_ClearColours = mnuOptions->addAction("&Clear Colours");
    mnuOptions->addSeparator()->setObjectName("mnuOptions_sep");
    mnuOptions_Refresh = mnuOptions->addAction("&Refresh");
    mnuOptions_Refresh->setShortcut(QKeySequence(Qt::Key_F5));
    mnuOptions_Simul = mnuOptions->addMenu("&Simulate");
    // The order is fixed by ScreenColour, which picks its brightness offset by the same index:
    // -125, -30, 15 and 0. Moving a title here without its offset would label the wrong shade.
    static const char* const kModes[4] = {"Original GP32 (poor light)",
                                          "Original GP32 (good light)", "Backlit GP32",
                                          "Actual Colours"};
    static const Qt::Key kModeKeys[4] = {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9};
    for (int i = 0; i < 4; ++i) {
        // Plain checkable items: the Simulate handler does the unchecking itself.
        mnuSimul_Simul[i] = mnuOptions_Simul->addAction(QString::fromLatin1(kModes[i]));
        mnuSimul_Simul[i]->setObjectName(ArrayName("mnuSimul_Simul", i));
        mnuSimul_Simul[i]->setCheckable(true);
        mnuSimul_Simul[i]->setShortcut(QKeySequence(kModeKeys[i]));
    }
    // Mode 3 has offset 0, so palette colours between 0 and 255 per channel start out shown as
    // stored.
    mnuSimul_Simul[3]->setChecked(true);

    mnuHelp = bar->addMenu("&Help");
    mnuHelp_About = mnuHelp->addAction("&About...");
    mnuHelp_About->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelp_Guide = mnuHelp->addAction("&Online guide...");
    mnuHelp_Guide->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));

    // Menus and actions share only QObject as a base with an object name, hence the pointer type.
    // The separators and the four Simulate items were already named where they were made.
    const std::pair<QObject*, const char*> names[] = {
        {mnuFile, "mnuFile"},
        {mnuFile_New, "mnuFile_New"},
        {mnuFile_Open, "mnuFile_Open"},
        {mnuFile_Save, "mnuFile_Save"},
        {mnuFile_Quit, "mnuFile_Quit"},
        {mnuEdit, "mnuEdit"},
        {mnuEdit_Delete, "mnuEdit_Delete"},
        {mnuEdit_EditShape, "mnuEdit_EditShape"},
        {mnuEdit_Front, "mnuEdit_Front"},
        {mnuEdit_Back, "mnuEdit_Back"},
        {mnuEdit_ChangeColour, "mnuEdit_ChangeColour"},
        {mnuOptions, "mnuOptions"},
        {mnuOptions_Load, "mnuOptions_Load"},
        {mnuOptions_Save, "mnuOptions_Save"},
        {mnuOptions_Add, "mnuOptions_Add"},
        {mnuOptions_ClearColours, "mnuOptions_ClearColours"},
        {mnuOptions_Refresh, "mnuOptions_Refresh"},
        {mnuOptions_Simul, "mnuOptions_Simul"},
        {mnuHelp, "mnuHelp"},
        {mnuHelp_About, "mnuHelp_About"},
        {mnuHelp_Guide, "mnuHelp_Guide"},
    };
    for (const auto& [item, name] : names) item->setObjectName(name);
}

void Form1::WireEvents() {
    connect(Option1Group, &QButtonGroup::idClicked, this,
            [this](int id) { Option1_Click(static_cast<std::int16_t>(id)); });
    connect(Picture1, &CanvasWidget::MouseDown, this, &Form1::Picture1_MouseDown);
    connect(Picture1, &CanvasWidget::MouseMove, this, &Form1::Picture1_MouseMove);
    connect(Picture1, &CanvasWidget::MouseUp, this, &Form1::Picture1_MouseUp);
    // clicked comes from the user, not from setChecked, so code can change the box without running
    // the handler.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(cmdSetMe, &QPushButton::clicked, this, [this] { cmdSetMe_Click(); });
    // textEdited reports typing only. Text set from code, as in Form_Load, does not come back
    // through Combo1_Change.
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this] { Combo1_Change(); });
    // Also sent when the user picks the item that is already current, so picking it again still
    // refreshes.
    connect(Combo1, &QComboBox::textActivated, this, [this] { Combo1_Click(); });
    // The filter goes on the combo box because its inner line edit hands the keyboard focus to it.
    // The shortcut is read here, so BuildMenus must have set it before.
    new LeaveKeyToWindow(Combo1, mnuEdit_EditShape->shortcut());
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { mnuEdit_Click(); });
    connect(mnuEdit, &QMenu::aboutToHide, this, [this] { mnuEdit_Hide(); });
    connect(mnuEdit_Delete, &QAction::triggered, this, [this] { mnuEdit_Delete_Click(); });
    connect(mnuEdit_EditShape, &QAction::triggered, this, [this] { mnuEdit_EditShape_Click(); });
    connect(mnuHelp_About, &QAction::triggered, this, [this] { mnuHelp_About_Click(); });
    connect(mnuHelp_Guide, &QAction::triggered, this, [this] { mnuHelp_Guide_Click(); });
}

void Form1::Form_Load() {
    // The bytes run blue, green, red: 0xEB is 235 for blue, and 0xF5 is 245 for both green and
    // red.
    SetCanvasBackColour(0xEBF5F5);  // RGB(245, 245, 235), the "Actual Colours" screen
    // Filling the list would select its first item; the box keeps its own text instead.
    const QString text = Combo1->currentText();
    Combo1->addItems({"nflip", "0", "1", "2", "spage", "flip", "flipper"});
    // Dropping the selection also empties the edit field, so the saved text has to be put back
    // after this line, not before.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(text);
    // Set directly, since the edit text restored above triggers no handler; the two must agree
    // from the start.
    ScreenPage = "nflip";
    cColour = 0;
    DrawingReset();
    PaletteReset();
    AutoSetCaption();
}

// Composes the title from the tool and the checked Simulate item, at the start "GP Vexlin (Beta) -
// [Line] - (Actual Colours)" if the line tool is current. With no item checked the mode reads
// "GP32".
void Form1::AutoSetCaption() {
    QString mode = QStringLiteral("GP32");
    for (QAction* item : mnuSimul_Simul) {
        if (item->isChecked()) mode = item->text();
    }
    // A tool number outside the array falls back to 0, so the lookup of the tool tip stays within
    // bounds.
    const int tool = (Tool >= 0 && Tool < static_cast<int>(Option1.size())) ? Tool : 0;
    setWindowTitle(QStringLiteral("GP Vexlin (Beta) - [") + Option1[tool]->toolTip() +
                   QStringLiteral("] - (") + mode + QStringLiteral(")"));
}

// Runs after each edit by the user. The caret is saved first and restored last, after the refresh
// and the focus call, so typing in the middle of the text continues where it was. ScreenPage is
// updated before RefreshImg so that the refresh sees the new text.
void Form1::Combo1_Change() {
    QLineEdit* edit = Combo1->lineEdit();
    const int caret = edit->cursorPosition();
    ScreenPage = Combo1->currentText().toStdString();
    RefreshImg();
    Combo1->setFocus();
    edit->setCursorPosition(caret);
}

void Form1::Combo1_Click() {
    ScreenPage = Combo1->currentText().toStdString();
    RefreshImg();
}

// Keeps the menu order, so the result can go to ScreenColour as it is.
std::array<bool, 4> Form1::SimulChecks() const {
    std::array<bool, 4> c{};
    for (int i = 0; i < 4; ++i) c[i] = mnuSimul_Simul[i]->isChecked();
    return c;
}

bool Form1::SpriteMode() const { return Check1->checkState() == Qt::Checked; }

// The colour must be set before Clear, which fills with it. Clear also wipes the shapes, so they
// have to be drawn again afterwards; update only schedules the repaint of the widget.
void Form1::SetCanvasBackColour(std::uint32_t colour) {
    Picture1->Surface().SetBackColour(colour);
    Picture1->Surface().Clear();
    Picture1->update();
}

// Shows what it is given and works nothing out: the swatch colour and the channel texts arrive
// separately, so a simulated shade can stand above unchanged channel numbers.
void Form1::ShowPaletteEntry(std::int64_t index, const std::array<std::string, 3>& channelTexts,
                             std::uint32_t screenColour) {
    SetBackColour(*picColour, screenColour);
    for (std::size_t i = 0; i < 3; ++i) {
        lblColour[i]->setText(QString::fromStdString(channelTexts[i]));
    }
    lblDescColour->setText(QString::fromStdString("Custom " + PlainForm(index)));
}

// The items are plain checkable actions, so a click on the checked one switches it off; clearing
// all and then checking index restores it and leaves exactly one mark. setChecked emits no
// triggered signal, so handlers of that signal do not run again. index must be 0 to 3, as it is
// used unchecked.
void Form1::CheckSimulItem(std::int16_t index) {
    for (QAction* item : mnuSimul_Simul) item->setChecked(false);
    mnuSimul_Simul[std::size_t(index)]->setChecked(true);
}

}  // namespace vexlin
