#include "editor/CodePane.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstring>

namespace vexlin {
namespace {

std::size_t CountLineFeeds(std::string_view s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

// Index of the first byte where a and b differ, or the shorter length. memcmp over chunks first:
// far faster than a byte loop over a long common prefix.
std::size_t CommonPrefix(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    constexpr std::size_t kChunk = 256;
    std::size_t i = 0;
    while (i + kChunk <= n && std::memcmp(a.data() + i, b.data() + i, kChunk) == 0) i += kChunk;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

// Length of the common tail, at most limit.
std::size_t CommonSuffix(std::string_view a, std::string_view b, std::size_t limit) {
    constexpr std::size_t kChunk = 256;
    std::size_t s = 0;
    while (s + kChunk <= limit && std::memcmp(a.data() + a.size() - s - kChunk,
                                              b.data() + b.size() - s - kChunk, kChunk) == 0) {
        s += kChunk;
    }
    while (s < limit && a[a.size() - 1 - s] == b[b.size() - 1 - s]) ++s;
    return s;
}

}  // namespace

CodePane::CodePane(QPlainTextEdit* edit) : edit_(edit) {
    edited_ = QObject::connect(edit_->document(), &QTextDocument::contentsChanged, edit_, [this] {
        if (!setting_) stale_ = true;
    });
}

CodePane::~CodePane() { QObject::disconnect(edited_); }

bool CodePane::OneBlockPerLine(std::string_view text) {
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c >= 0x20 && c < 0x7F) || c == '\t') continue;
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

bool CodePane::Update(const std::string& text) {
    if (!stale_ && text == last_) return false;
    if (stale_ && Holds(text)) {
        // Edited by hand back to the code, or never set and already holding it: the pane stays
        // as the user left it.
        last_ = text;
        lastPlain_ = OneBlockPerLine(text);
        stale_ = false;
        return false;
    }
    setting_ = true;
    const bool done = !stale_ && lastPlain_ && lineEdits_ && SetChangedLines(text);
    if (!done) SetWhole(text);
    setting_ = false;
    last_ = text;
    stale_ = false;
    return true;
}

// The pane's text read back with CR LF between its lines, compared with text. Each line's
// characters are taken as the pane stores them (a no-break space stays one), so a match means
// setting text would give the same document.
bool CodePane::Holds(std::string_view text) const {
    const QTextBlock first = edit_->document()->begin();
    std::size_t at = 0;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (block != first) {
            if (text.substr(at, 2) != "\r\n") return false;
            at += 2;
        }
        const QByteArray line = block.text().toUtf8();
        const std::string_view want(line.constData(), static_cast<std::size_t>(line.size()));
        if (text.substr(at, want.size()) != want) return false;
        at += want.size();
    }
    return at == text.size();
}

void CodePane::SetWhole(const std::string& text) {
    edit_->setPlainText(QString::fromStdString(text));
    lastPlain_ = OneBlockPerLine(text);
}

// setPlainText lays out the whole document again, which for thousands of lines costs far more
// than a frame. When both texts are one block per line, replacing only the lines between the
// common head and tail gives the same document; the caret, scroll position, undo history and
// modified flag are then reset as setPlainText resets them.
bool CodePane::SetChangedLines(const std::string& text) {
    const std::string_view before = last_, after = text;
    std::size_t head = CommonPrefix(before, after);
    while (head > 0 && before[head - 1] != '\n') --head;  // back to a line start
    std::size_t tail = CommonSuffix(before, after, std::min(before.size(), after.size()) - head);
    // The tail must begin a line in both texts: move its start behind its first line feed
    // unless it already begins one.
    auto lineStart = [head](std::string_view s, std::size_t at) {
        return at == head || s[at - 1] == '\n';
    };
    if (tail > 0 &&
        !(lineStart(before, before.size() - tail) && lineStart(after, after.size() - tail))) {
        const std::size_t from = before.size() - tail;
        const std::size_t lf = before.find('\n', from);
        tail = lf == std::string_view::npos ? 0 : before.size() - (lf + 1);
    }
    const std::string_view removed = before.substr(head, before.size() - tail - head);
    const std::string_view inserted = after.substr(head, after.size() - tail - head);
    if (!OneBlockPerLine(inserted)) return false;

    // One position per character, one for each CR LF.
    QTextDocument* doc = edit_->document();
    const std::size_t headLineFeeds = CountLineFeeds(before.substr(0, head));
    const std::size_t lineFeeds = headLineFeeds + CountLineFeeds(before.substr(head));
    if (static_cast<std::size_t>(doc->characterCount()) != before.size() - lineFeeds + 1) {
        return false;
    }
    const std::size_t start = head - headLineFeeds;
    const std::size_t end = start + removed.size() - CountLineFeeds(removed);

    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    if (inserted.empty()) {
        cursor.removeSelectedText();
    } else {
        cursor.insertText(
            QString::fromLatin1(inserted.data(), static_cast<qsizetype>(inserted.size())));
    }
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);

    edit_->setTextCursor(QTextCursor(doc));
    edit_->horizontalScrollBar()->setValue(0);
    edit_->verticalScrollBar()->setValue(0);
    doc->setModified(false);
    return true;
}

}  // namespace vexlin
