// A code pane updated line by line ends in the same state as one set whole each time; a pane
// edited by hand back to the code is left as it is.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <random>

#include "editor/CodePane.h"
#include "editor/Form1.h"

using namespace vexlin;

namespace {

// Holds two editors that get the same treatment, one updated through line edits and one set whole,
// so that the second serves as the reference. The editors are declared before the panes that point
// at them, so they are built first and destroyed last.
struct PanePair {
    QPlainTextEdit lines, whole;
    CodePane linePane{&lines}, wholePane{&whole};
    PanePair() {
        wholePane.SetLineEdits(false);
        for (QPlainTextEdit* e : {&lines, &whole}) {
            e->resize(300, 120);
            e->setLineWrapMode(QPlainTextEdit::NoWrap);  // as the window's panes
            e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            e->show();
        }
    }
    // Caret, selection and scroll as a user might leave them, the same in both.
    void Disturb(std::mt19937& rng) {
        // The horizontal ranges of the two panes may differ, so the smaller maximum bounds the
        // draw. A value beyond one pane's range would be clamped there and make the panes differ
        // before the update under test.
        const int hMax = std::min(lines.horizontalScrollBar()->maximum(),
                                  whole.horizontalScrollBar()->maximum());
        for (QPlainTextEdit* e : {&lines, &whole}) {
            // The shared generator is only copied here, so the second pane replays the draws of
            // the first.
            std::mt19937 r = rng;  // same choices for both panes
            // characterCount() includes the final paragraph separator, so the last caret position
            // is one less. An empty document has a count of 1, which gives len 0 and, through the
            // modulus of 1 below, position 0.
            const int len = e->document()->characterCount() - 1;
            QTextCursor c = e->textCursor();
            c.setPosition(int(r() % unsigned(len + 1)));
            c.setPosition(int(r() % unsigned(len + 1)), QTextCursor::KeepAnchor);
            // Setting the cursor may scroll the pane to make the caret visible, so the scroll bars
            // have to be set after it.
            e->setTextCursor(c);
            QScrollBar* v = e->verticalScrollBar();
            v->setValue(v->minimum() + int(r() % unsigned(v->maximum() - v->minimum() + 1)));
            QScrollBar* h = e->horizontalScrollBar();
            h->setValue(int(r() % unsigned(hMax + 1)));
        }
        // Each pass above takes four numbers from its copy: two positions and two scroll values.
        // Discarding eight moves the shared generator past them, so the next step does not draw
        // them again.
        rng.discard(8);
    }
    // Between two refreshes the event loop runs and the panes lay out what changed.
    void Update(const std::string& text) {
        // The return values must agree too: both panes have to tell alike whether they changed
        // anything.
        EXPECT_EQ(linePane.Update(text), wholePane.Update(text));
        QCoreApplication::processEvents();
    }
    void ExpectSame(const std::string& where) {
        EXPECT_EQ(lines.toPlainText(), whole.toPlainText()) << where;
        EXPECT_EQ(lines.blockCount(), whole.blockCount()) << where;
        EXPECT_EQ(lines.document()->characterCount(), whole.document()->characterCount()) << where;
        EXPECT_EQ(lines.textCursor().position(), whole.textCursor().position()) << where;
        EXPECT_EQ(lines.textCursor().anchor(), whole.textCursor().anchor()) << where;
        EXPECT_EQ(lines.verticalScrollBar()->maximum(), whole.verticalScrollBar()->maximum())
            << where;
        // Not the horizontal range: the pane widens it lazily to the widest line laid out so
        // far, and a line edit keeps lines laid out that a whole set forgets.
        EXPECT_EQ(lines.verticalScrollBar()->value(), whole.verticalScrollBar()->value()) << where;
        EXPECT_EQ(lines.horizontalScrollBar()->value(), whole.horizontalScrollBar()->value())
            << where;
        // A rewrite leaves no undo history behind, and a line edit must not give itself away by
        // leaving one.
        EXPECT_EQ(lines.document()->isUndoAvailable(), whole.document()->isUndoAvailable())
            << where;
        EXPECT_EQ(lines.document()->isModified(), whole.document()->isModified()) << where;
    }
};

// Joins zero to five pieces and a CR LF, so zero pieces give an empty line. Unless plainOnly is
// set, about one piece in twelve comes from kOdd: lone returns and line feeds, or bytes outside
// ASCII, which the line edits may not take. With plainOnly the check short-circuits and draws no
// number for it.
std::string RandomLine(std::mt19937& rng, bool plainOnly) {
    // clang-format off
    static const char* const kPieces[] = {"GpLineDraw  ( &gpDraw[nflip], ", "10, ", "200, ",
                                         "-5, ", "\"Score\"", "meX + 5", "\t", "3);"};
    // clang-format on
    static const char* const kOdd[] = {"\n", "\r", "\xC3\xA9", "\xE2\x80\xA9", "\xFF", "\xC2\xA0"};
    std::string line;
    const int parts = int(rng() % 6);
    for (int i = 0; i < parts; ++i) {
        if (!plainOnly && rng() % 12 == 0) line += kOdd[rng() % std::size(kOdd)];
        else line += kPieces[rng() % std::size(kPieces)];
    }
    return line + "\r\n";
}

}  // namespace

TEST(CodePane, LineEditsEndLikeSettingTheWholeText) {
    // A fixed seed makes a failing round and step come up again when the test is rerun.
    std::mt19937 rng(7);
    for (int round = 0; round < 6; ++round) {
        PanePair panes;
        // Rounds 0 to 3 use plain text only, which the line edits may take; rounds 4 and 5 mix in
        // the odd pieces, where the result must still match the whole set.
        const bool plainOnly = round < 4;
        std::vector<std::string> lines;
        for (int i = 0; i < 40; ++i) lines.push_back(RandomLine(rng, plainOnly));
        for (int step = 0; step < 120; ++step) {
            switch (rng() % 6) {
                case 0: lines[rng() % lines.size()] = RandomLine(rng, plainOnly); break;
                case 1:
                    // The modulus is size() + 1, so the new line can also land behind the last
                    // one.
                    lines.insert(lines.begin() + rng() % (lines.size() + 1),
                                 RandomLine(rng, plainOnly));
                    break;
                case 2:
                    if (!lines.empty()) lines.erase(lines.begin() + rng() % lines.size());
                    break;
                case 3: {  // a run of lines changed, added or removed together
                    const std::size_t at = rng() % (lines.size() + 1);
                    // The cut is limited to the lines that follow `at`: with 40 lines, at = 38 and
                    // a draw of 4, two lines go. At the very end nothing is cut and the step can
                    // only add.
                    const std::size_t cut = std::min<std::size_t>(rng() % 5, lines.size() - at);
                    lines.erase(lines.begin() + at, lines.begin() + at + cut);
                    // Up to four new lines go in where the old ones were, so the run may grow,
                    // shrink or keep its length.
                    for (unsigned n = rng() % 5; n > 0; --n)
                        lines.insert(lines.begin() + at, RandomLine(rng, plainOnly));
                    break;
                }
                // If a later step adds a line behind the shortened one, the two run together into
                // a single line of the text.
                case 4:  // a last line without its line end
                    if (!lines.empty() && lines.back().ends_with("\r\n"))
                        lines.back().resize(lines.back().size() - 2);
                    break;
                default: break;  // unchanged
            }
            std::string text;
            for (const std::string& l : lines) text += l;
            // Holds for steps 9, 26, 43 and so on up to 111, seven times a round. The typing comes
            // after the last update and before the next, so the panes no longer show what was last
            // written to them, even when the code itself is unchanged.
            if (step % 17 == 9) {  // typed by hand into both
                for (QPlainTextEdit* e : {&panes.lines, &panes.whole}) {
                    e->moveCursor(QTextCursor::End);
                    e->insertPlainText("typed");
                }
            }
            // Both panes lay out pending changes before Disturb reads their scroll ranges.
            QCoreApplication::processEvents();
            panes.Disturb(rng);
            panes.Update(text);
            panes.ExpectSame("round " + std::to_string(round) + " step " + std::to_string(step));
            // Stops at the first step that differs, since the later steps build on its state and
            // would only repeat the failure.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// A text qualifies when its lines end in CR LF, with the last line free to lack its end. A lone CR
// or LF, a non-ASCII letter and a NUL each rule it out in these samples.
TEST(CodePane, OneBlockPerLineTellsWhichTextsTheLineEditsMayTake) {
    EXPECT_TRUE(CodePane::OneBlockPerLine(""));
    EXPECT_TRUE(CodePane::OneBlockPerLine("a\tb\r\nc\r\n"));
    EXPECT_TRUE(CodePane::OneBlockPerLine("a\r\nlast"));
    EXPECT_FALSE(CodePane::OneBlockPerLine("a\nb"));
    EXPECT_FALSE(CodePane::OneBlockPerLine("a\rb"));
    EXPECT_FALSE(CodePane::OneBlockPerLine("a\r"));
    EXPECT_FALSE(CodePane::OneBlockPerLine("caf\xC3\xA9"));
    // The explicit length keeps the NUL and the "b"; built from the literal alone, the string
    // would end after "a".
    EXPECT_FALSE(CodePane::OneBlockPerLine(std::string("a\0b", 3)));
}

TEST(CodePane, OneChangedLineIsTheOnlyLineReplaced) {
    QPlainTextEdit edit;
    CodePane pane(&edit);
    std::string text;
    for (int i = 0; i < 100; ++i) text += "line " + std::to_string(i) + "\r\n";
    pane.Update(text);
    const int at = edit.document()->findBlockByNumber(50).position();
    // Connected after the first fill, so it records only what the second update does.
    QSignalSpy spy(edit.document(), &QTextDocument::contentsChange);
    text.replace(text.find("line 50"), 7, "line fifty");
    EXPECT_TRUE(pane.Update(text));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), at);
    EXPECT_EQ(edit.toPlainText(), QString::fromStdString(text).replace("\r\n", "\n"));
    EXPECT_EQ(edit.textCursor().position(), 0);
}

namespace {

// Keys typed into a pane: '\b' is Backspace, '\n' Return, anything else that character.
void Type(QPlainTextEdit& edit, std::string_view keys) {
    // Real key events go through the widget, so the edits land in its undo history as a user's
    // would.
    for (const char k : keys) {
        if (k == '\b') QTest::keyClick(&edit, Qt::Key_Backspace);
        else if (k == '\n') QTest::keyClick(&edit, Qt::Key_Return);
        else QTest::keyClick(&edit, k);
    }
}

// Gives the text as toPlainText() returns it, with one line feed for each CR LF. A lone line feed
// in the code stays as it is.
QString Shown(const std::string& code) {
    return QString::fromStdString(code).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

TEST(CodePane, AHandEditBackToTheCodeLeavesThePaneAsItIs) {
    struct Case {
        const char* what;
        std::string before;  // the pane's code, followed by enough lines to scroll
        // A position in the document, where a line break counts as one character.
        int caret;           // where the keys are typed
        const char* keys;
        std::string after;  // the next code, followed by the same lines
        // What the first Update after the typing must return.
        bool rewritten;
    };
    // In the third row, position 5 lies behind the "1" of "a = 1;", so typing "0" makes "a = 10;".
    // The next code says the same, and the pane has nothing to write.
    const Case cases[] = {
        {"typed and taken back", "a = 1;\r\nb = 2;\r\n", 3, "x\b", "a = 1;\r\nb = 2;\r\n", false},
        {"line broken and joined", "a = 1;\r\nb = 2;\r\n", 3, "\n\b", "a = 1;\r\nb = 2;\r\n",
         false},
        {"typed what the code became", "a = 1;\r\nb = 2;\r\n", 5, "0", "a = 10;\r\nb = 2;\r\n",
         false},
        {"taken back with other letters", "Print \"caf\xC3\xA9\"\r\n", 10, "x\b",
         "Print \"caf\xC3\xA9\"\r\n", false},
        {"typed and left", "a = 1;\r\nb = 2;\r\n", 3, "x", "a = 1;\r\nb = 2;\r\n", true},
        {"taken back, the code changed", "a = 1;\r\nb = 2;\r\n", 3, "x\b", "a = 1;\r\nb = 3;\r\n",
         true},
        // Compared exactly: the pane's no-break space is no blank, its line break a CR LF.
        {"no-break space against a blank", "a\u00A0b\r\n", 0, "x\b", "a b\r\n", true},
        {"line feed alone", "a\nb\r\n", 0, "x\b", "a\nb\r\n", true},
    };
    std::string lines;
    for (int i = 0; i < 60; ++i)
        lines += "GpLineDraw  ( &gpDraw[nflip], " + std::to_string(i) + ");\r\n";
    for (const Case& c : cases) {
        QPlainTextEdit edit;
        edit.resize(300, 120);
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.show();
        CodePane pane(&edit);
        pane.Update(c.before + lines);
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(c.caret);
        edit.setTextCursor(cursor);
        Type(edit, c.keys);
        // Where the user leaves selection and scroll.
        cursor.setPosition(2);
        cursor.setPosition(30, QTextCursor::KeepAnchor);
        edit.setTextCursor(cursor);
        QScrollBar* bar = edit.verticalScrollBar();
        // Half of the maximum must lie clear of both ends, or the scroll check below could pass
        // for a pane that had jumped to the top.
        ASSERT_GT(bar->maximum(), 10) << c.what;
        bar->setValue(bar->maximum() / 2);
        const int scroll = bar->value();
        // Connected after the typing, so the count covers the update alone.
        QSignalSpy changes(edit.document(), &QTextDocument::contentsChange);

        EXPECT_EQ(pane.Update(c.after + lines), c.rewritten) << c.what;
        // toPlainText() turns a no-break space into a blank, so this line cannot tell the two
        // apart. For that row the return value above is what proves the rewrite.
        EXPECT_EQ(edit.toPlainText(), Shown(c.after + lines)) << c.what;
        if (c.rewritten) {
            EXPECT_FALSE(edit.document()->isUndoAvailable()) << c.what;
        } else {
            // Not one change may reach the document; even a rewrite with equal text would show up
            // here.
            EXPECT_EQ(changes.count(), 0) << c.what;
            EXPECT_EQ(edit.textCursor().anchor(), 2) << c.what;
            EXPECT_EQ(edit.textCursor().position(), 30) << c.what;
            EXPECT_EQ(bar->value(), scroll) << c.what;
            EXPECT_TRUE(edit.document()->isUndoAvailable()) << c.what;  // the user's own edits
        }
        // From here on the pane follows the code as before.
        EXPECT_FALSE(pane.Update(c.after + lines)) << c.what;
        // The added line is a real change for every row, so a pane that was left alone before must
        // now be written to.
        EXPECT_TRUE(pane.Update(c.after + "c = 3;\r\n" + lines)) << c.what;
        EXPECT_EQ(edit.toPlainText(), Shown(c.after + "c = 3;\r\n" + lines)) << c.what;
    }
}

TEST(CodePane, BothWindowPanesTakeAHandEditBackToTheCode) {
    Form1 form;
    // The entries are added after the window is built, because a new window starts with a single
    // entry in each list.
    for (std::int16_t i = 0; i < 40; ++i) {
        Shapes.push_back({ShapeLine, i, i, Value::Single(5), Value::Single(6), 0});
        Colours.push_back({i, i, i});
    }
    form.show();
    // Fills both panes, so that the typing below departs from text the window itself has written.
    form.RefreshImg();
    for (QPlainTextEdit* edit : {form.txtOut, form.txtCol}) {
        edit->setFocus();
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(12);
        edit->setTextCursor(cursor);
        Type(*edit, "7\b");
        QSignalSpy changes(edit->document(), &QTextDocument::contentsChange);
        form.RefreshImg();
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(edit->textCursor().position(), 12);
        EXPECT_TRUE(edit->document()->isUndoAvailable());
    }
}
