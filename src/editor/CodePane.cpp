#include "editor/CodePane.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace vexlin {

CodePane::CodePane(QPlainTextEdit* edit) : edit_(edit) {
    edited_ = QObject::connect(edit_->document(), &QTextDocument::contentsChanged, edit_, [this] {
        if (!setting_) stale_ = true;
    });
}

CodePane::~CodePane() { QObject::disconnect(edited_); }

bool CodePane::Update(const std::string& text) {
    if (!stale_ && text == last_) return false;
    setting_ = true;
    edit_->setPlainText(QString::fromStdString(text));
    setting_ = false;
    last_ = text;
    stale_ = false;
    return true;
}

}  // namespace vexlin
