/*
 * Builds a fixed-size dialog in code: icon, five labels from a table, read-only notes and an OK
 * button. QLabel has no click signal, so the dialog filters its labels' events: eventFilter finds
 * the index of the clicked label and passes it to Label1_Click, which opens the site for the link
 * alone. The button and Esc both end in Command1_Click and accept().
 */
#include "editor/frmAbout.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "editor/Fonts.h"
#include "editor/HandCursor.h"
#include "editor/modGoToWeb.h"

namespace vexlin {
namespace {

// Row of the site address in the design table below. If that row moves, this must follow, or
// another label turns blue and clickable.
constexpr int kLinkIndex = 3;

const char* const kNotes =
    "v0.1\r\n"
    "----\r\n"
    "\r\n"
    "What's new:\r\n"
    "- First public beta.\r\n"
    "\r\n"
    "To do:\r\n"
    "- Ellipses (disabled in this version)\r\n"
    "- Bring to front / send to back\r\n"
    "- Bring forward / send backward\r\n"
    "- A better colour system\r\n"
    "- Live editing of text shapes\r\n"
    "- Fix the remaining bugs\r\n"
    "- ...and more";

QFont LabelFont(bool bold = false, bool underline = false) {
    QFont font = Verdana(8.25, bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(385, 361);
    // Without an owner the box takes the application's icon; the same icon fills Image1.
    const QIcon icon = owner ? owner->windowIcon() : QApplication::windowIcon();
    setWindowIcon(icon);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 32, 32);
    Image1->setPixmap(icon.pixmap(32, 32));

    struct LabelDesign {
        int left, top, width, height;
        QString text;
        QFont font;
    };
    // The row order gives the Label1 index. Row 2 starts at 136, inside the name's box (56 to 281)
    // on the same line; being created later, it lies on top there.
    const LabelDesign design[5] = {
        {56, 8, 225, 17, QStringLiteral("Vexlin"), LabelFont(true)},
        {56, 24, 225, 17, QStringLiteral("Version 0.1 (Beta)"), LabelFont()},
        {136, 8, 161, 17, QStringLiteral("GP32 vector graphics tool"), LabelFont()},
        {56, 64, 161, 17, QString::fromStdString(SiteAddress()), LabelFont(false, true)},
        {56, 40, 225, 17, QStringLiteral("Copyright \u00A9 the Vexlin authors"), LabelFont()},
    };
    for (int i = 0; i < 5; ++i) {
        const LabelDesign& d = design[i];
        auto* label = new QLabel(d.text, this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        label->setFont(d.font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(0);
        label->setIndent(0);
        // A text wider than its box would be cut off (the site address is a build setting);
        // let the label grow to its text, within the dialog.
        const int needed = label->fontMetrics().horizontalAdvance(d.text) + 2;
        // The cap keeps 8 pixels free at the right. For the address at left 56 it is 385 - 8 - 56
        // = 321: text needing 200 widens the box from 161 to 200, text needing 400 stops at 321.
        const int width = std::min(std::max(d.width, needed), 385 - 8 - d.left);
        label->setGeometry(d.left, d.top, width, d.height);
        label->installEventFilter(this);
        Label1[static_cast<std::size_t>(i)] = label;
    }
    QLabel* link = Label1[kLinkIndex];
    QPalette linkPalette = link->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(linkPalette);
    link->setCursor(HandCursor());

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(56, 88, 321, 233);
    QFont notesFont = NamedFont("Courier", 9.75);
    notesFont.setStyleHint(QFont::TypeWriter);
    Text1->setFont(notesFont);
    QPalette notesPalette = Text1->palette();
    // Base is the background of the text area; the Button colour makes it look like part of the
    // dialog, not a field to type in.
    notesPalette.setColor(QPalette::Base, notesPalette.color(QPalette::Button));
    Text1->setPalette(notesPalette);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setPlainText(QString::fromUtf8(kNotes));

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(280, 328, 97, 25);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);
    // The notes were created first and would otherwise come earlier in the focus order.
    Command1->setFocus();
}

void frmAbout::Label1_Click(int Index) {
    if (Index == kLinkIndex) GoToWeb(SiteAddress());
}

void frmAbout::Command1_Click() { accept(); }

// Qt sends the release to the label that took the press even if the pointer has left it, so the
// rect test drops a drag that ends outside. Returning true stops a handled click here; other
// events go on to QDialog.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        // A click is a left release over the label that was pressed.
        if (label && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            for (int i = 0; i < 5; ++i) {
                if (Label1[static_cast<std::size_t>(i)] == label) {
                    Label1_Click(i);
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // Esc presses OK, just as Enter does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog itself answers Esc with reject(); the click gives accept(), the same result as
        // OK.
        Command1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vexlin
