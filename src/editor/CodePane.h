#pragma once
// A code pane (txtOut, txtCol) that is rewritten only when its text differs from the new code.
// The text last set is kept here, so "unchanged" costs one comparison with it. After an edit by
// hand the pane's own text is read back once, its line breaks as CR LF, and compared with the
// new code.
#include <QMetaObject>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace vexlin {

class CodePane {
public:
    explicit CodePane(QPlainTextEdit* edit);
    ~CodePane();
    CodePane(const CodePane&) = delete;
    CodePane& operator=(const CodePane&) = delete;

    // Sets the pane's text when it differs from what the pane holds; caret, selection and
    // scroll position stay untouched otherwise. Returns whether the pane was set.
    bool Update(const std::string& text);

    // Whether Update may replace just the changed lines: off, every set goes through
    // setPlainText. Both leave the pane in the same state.
    void SetLineEdits(bool on) { lineEdits_ = on; }

    // A text made only of CR LF-ended lines of printable ASCII and tabs (the last line may lack
    // its CR LF): the pane holds such a text as one block per line.
    static bool OneBlockPerLine(std::string_view text);

private:
    bool Holds(std::string_view text) const;
    void SetWhole(const std::string& text);
    bool SetChangedLines(const std::string& text);

    QPlainTextEdit* edit_;
    QMetaObject::Connection edited_;
    std::string last_;        // what the pane holds, while !stale_
    bool stale_ = true;       // not compared yet, or edited by hand since
    bool lastPlain_ = false;  // last_ is OneBlockPerLine
    bool setting_ = false;
    bool lineEdits_ = true;
};

}  // namespace vexlin
