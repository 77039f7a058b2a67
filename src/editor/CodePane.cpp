#include "editor/CodePane.h"

#include <QPlainTextEdit>

namespace vexlin {

CodePane::CodePane(QPlainTextEdit* edit) : edit_(edit) {}

void CodePane::Update(const std::string& text) {
    QString t = QString::fromStdString(text);
    if (edit_->toPlainText() != t) edit_->setPlainText(t);
}

}  // namespace vexlin
