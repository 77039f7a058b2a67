// RefreshImg and the two code panes.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>

#include "editor/Form1.h"
#include "support/PaneText.h"

using namespace vexlin;

namespace {

// Fills the global shapes and colours, has the form rebuild its two code panes, and compares them
// with the code that the form returns. A pane's text is replaced only when it differs from the new
// code, which keeps the caret, selection and scroll position of a pane that is already up to date.
// The fixture refreshes once in its constructor, so every test starts from filled panes.
ShapeData Line(std::int16_t x, std::int16_t y) {
    ShapeData s;
    s.ShapeType = ShapeLine;
    s.X1 = x;
    s.Y1 = y;
    s.Value3 = Value::Single(float(x + 10));
    s.Value4 = Value::Single(float(y + 5));
    return s;
}

// What the pane shows, in the pane's own string type.
QString Shown(const std::string& code) {
    return QString::fromStdString(testsupport::AsShown(code));
}

struct Refresh : ::testing::Test {
    Form1 form;
    // The form member is constructed before this body runs, so these entries are added to the
    // lists the form already uses. The many entries and the shown, sized window give both panes
    // more text than fits, which the scroll test needs.
    Refresh() {
        for (std::int16_t i = 0; i < 120; ++i) Shapes.push_back(Line(i, std::int16_t(2 * i)));
        for (std::int16_t i = 0; i < 60; ++i)
            Colours.push_back({std::int16_t(i), std::int16_t(2 * i), std::int16_t(3 * i)});
        form.resize(900, 700);
        form.show();
        form.RefreshImg();
    }
    std::array<QPlainTextEdit*, 2> Panes() const { return {form.txtOut, form.txtCol}; }
};

}  // namespace

TEST_F(Refresh, BothPanesHoldTheCodeAndFollowAChange) {
    EXPECT_EQ(form.txtOut->toPlainText(), Shown(form.ReturnCode()));
    EXPECT_EQ(form.txtCol->toPlainText(), Shown(form.ReturnColoursCode()));
    EXPECT_FALSE(form.txtOut->toPlainText().isEmpty());

    Shapes[3].X1 = 77;
    Colours.push_back({1, 2, 3});
    form.RefreshImg();
    EXPECT_EQ(form.txtOut->toPlainText(), Shown(form.ReturnCode()));
    EXPECT_EQ(form.txtCol->toPlainText(), Shown(form.ReturnColoursCode()));
}

TEST_F(Refresh, AnUnchangedPaneKeepsCaretSelectionAndScroll) {
    for (QPlainTextEdit* pane : Panes()) {
        QTextCursor cursor = pane->textCursor();
        cursor.setPosition(40);
        // KeepAnchor leaves the anchor at 40 and moves only the position, which selects 15
        // characters.
        cursor.setPosition(55, QTextCursor::KeepAnchor);
        pane->setTextCursor(cursor);
        QScrollBar* bar = pane->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 10) << "the pane must be able to scroll";
        bar->setValue(bar->maximum() / 2);
    }
    // Created after the carets are set, so they count only what the refreshes do. The pointers are
    // needed because a QSignalSpy is a QObject and cannot be copied or moved into a vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QPlainTextEdit* pane : Panes())
        spies.push_back(
            std::make_unique<QSignalSpy>(pane->document(), &QTextDocument::contentsChanged));

    form.RefreshImg();
    form.RefreshImg();

    for (std::size_t i = 0; i < 2; ++i) {
        QPlainTextEdit* pane = Panes()[i];
        // Setting even the same text again would emit contentsChanged and reset the caret.
        EXPECT_EQ(spies[i]->count(), 0) << "pane " << i;
        EXPECT_EQ(pane->textCursor().anchor(), 40);
        EXPECT_EQ(pane->textCursor().position(), 55);
        EXPECT_EQ(pane->verticalScrollBar()->value(), pane->verticalScrollBar()->maximum() / 2);
    }
}

TEST_F(Refresh, AHandEditedPaneIsReplacedAtTheNextRefresh) {
    for (QPlainTextEdit* pane : Panes()) {
        pane->moveCursor(QTextCursor::End);
        pane->insertPlainText("typed by hand");
    }
    // The shapes and colours have not changed, so the refresh must compare with the text actually
    // in the pane, not with the code it last wrote.
    form.RefreshImg();
    EXPECT_EQ(form.txtOut->toPlainText(), Shown(form.ReturnCode()));
    EXPECT_EQ(form.txtCol->toPlainText(), Shown(form.ReturnColoursCode()));
}
