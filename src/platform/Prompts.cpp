/*
 * Asks the user through Qt's message box and input dialog, translating the program's own button
 * and answer values to Qt's and back. Callers go through CurrentPrompts(), which hands out one
 * shared Qt-backed object unless a replacement is installed. The choice is made on each fetch, so
 * a reference kept from earlier does not follow a later SetPrompts().
 */
#include "platform/Prompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vexlin::platform {
namespace {

QMessageBox::StandardButton ToQt(MsgAnswer a) {
    switch (a) {
        case MsgAnswer::Ok: return QMessageBox::Ok;
        case MsgAnswer::Yes: return QMessageBox::Yes;
        case MsgAnswer::No: return QMessageBox::No;
        case MsgAnswer::Cancel: return QMessageBox::Cancel;
    }
    return QMessageBox::NoButton;
}

class QtPrompts final : public Prompts {
public:
    MsgAnswer MsgBox(const std::string& text, const std::string& title, MsgButtons buttons,
                     MsgIcon icon, MsgAnswer defaultButton) override {
        QMessageBox box(QApplication::activeWindow());
        box.setText(QString::fromStdString(text));
        box.setWindowTitle(QString::fromStdString(title));
        box.setIcon(icon == MsgIcon::Warning    ? QMessageBox::Warning
                    : icon == MsgIcon::Critical ? QMessageBox::Critical
                                                : QMessageBox::Information);
        switch (buttons) {
            case MsgButtons::OkOnly: box.setStandardButtons(QMessageBox::Ok); break;
            case MsgButtons::YesNo:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
                break;
            case MsgButtons::YesNoCancel:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                break;
        }
        // Has to come after the buttons are set: Qt looks the default up among the buttons the box
        // already holds.
        box.setDefaultButton(ToQt(defaultButton));
        switch (box.exec()) {
            case QMessageBox::Yes: return MsgAnswer::Yes;
            case QMessageBox::No: return MsgAnswer::No;
            case QMessageBox::Ok: return MsgAnswer::Ok;
            // Every other result, Cancel included, lands here. A Yes/No box turns it into No, so
            // its callers never have to handle a Cancel they did not offer.
            default: return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Cancel;
        }
    }

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        bool ok = false;
        QString s =
            QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(title),
                                  QString::fromStdString(prompt), QLineEdit::Normal,
                                  QString::fromStdString(defaultText), &ok);
        // Cancelling and confirming an emptied field both give the empty text, so a caller cannot
        // tell them apart.
        return ok ? s.toStdString() : std::string();
    }
};

Prompts* g_replacement = nullptr;

}  // namespace

Prompts& CurrentPrompts() {
    static QtPrompts real;
    return g_replacement ? *g_replacement : real;
}

void SetPrompts(Prompts* replacement) { g_replacement = replacement; }

}  // namespace vexlin::platform
