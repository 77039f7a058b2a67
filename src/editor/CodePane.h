#pragma once
// A code pane (txtOut, txtCol) that is rewritten only when its text differs from the new code.
#include <string>

class QPlainTextEdit;

namespace vexlin {

class CodePane {
public:
    explicit CodePane(QPlainTextEdit* edit);
    // Sets the pane's text when it differs from what the pane holds.
    void Update(const std::string& text);

private:
    QPlainTextEdit* edit_;
};

}  // namespace vexlin
