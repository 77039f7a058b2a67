/*
 * Tests the about box and the help menu through a real main window, with the outside world
 * replaced. RecordingShell collects the addresses that would be opened, ScriptedPrompts shows
 * whether any question was asked, and ModalScript drives a modal dialog without its event loop.
 * The doubles are global while they live, so each test creates them before the windows that use
 * them. The tests cover the link and its pointer, the guide command, and each way of closing the
 * about box.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <string>
#include <vector>

#include "../support/ScriptedPrompts.h"
#include "editor/Form1.h"
#include "editor/frmAbout.h"
#include "editor/modGoToWeb.h"
#include "platform/Modal.h"
#include "platform/Shell.h"

namespace platform = vexlin::platform;

namespace {

// Installs itself on construction and puts the real desktop back when destroyed. It does not
// remember an earlier replacement, so two of them must not overlap.
class RecordingShell final : public platform::Shell {
public:
    RecordingShell() { platform::SetShell(this); }
    ~RecordingShell() override { platform::SetShell(nullptr); }
    // Opens nothing, like a desktop with no browser.
    void OpenAddress(const std::string& address) override { opened.push_back(address); }
    // Addresses in the order they were asked for, repeats included.
    std::vector<std::string> opened;
};

// Keeps a modal driver installed for the length of a scope, so that a test leaving early cannot
// pass its driver on to the next one.
struct ModalScript {
    explicit ModalScript(platform::ModalDriver driver) {
        platform::SetModalDriver(std::move(driver));
    }
    ~ModalScript() { platform::SetModalDriver(nullptr); }
};

TEST(WebAddresses, AreTheSiteBaseFollowedByTheirPaths) {
    // Captures the scheme and the host up to the first slash, so the test compares paths without
    // spelling out the host.
    const QRegularExpression base(QStringLiteral("^https?://[^/]+"));
    const auto site = QString::fromStdString(vexlin::SiteAddress());
    const auto guide = QString::fromStdString(vexlin::GuideAddress());
    const auto siteBase = base.match(site).captured();
    ASSERT_FALSE(siteBase.isEmpty());
    EXPECT_EQ(site, siteBase + "/gp32/");
    EXPECT_EQ(guide, siteBase + "/gp32/vxguide.html");
}

// Label1[3] is the link. A left click asks the shell once for the same address the label displays,
// and the box stays open.
TEST(AboutBox, LinkOpensTheSiteAndLeavesTheBoxOpen) {
    RecordingShell shell;
    vexlin::Form1 form;
    vexlin::frmAbout about(&form);
    about.show();
    QLabel* link = about.Label1[3];
    EXPECT_EQ(link->text().toStdString(), vexlin::SiteAddress());
    EXPECT_GE(link->width(), link->fontMetrics().horizontalAdvance(link->text()));  // not cut off
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(shell.opened, std::vector<std::string>{vexlin::SiteAddress()});
    EXPECT_TRUE(about.isVisible());
}

// The hot spot must sit on a drawn pixel with transparent ones directly above it; otherwise the
// click point would lie beside the finger tip in the picture.
TEST(AboutBox, LinkPointerIsAHandWithItsHotSpotAtTheFingerTip) {
    vexlin::frmAbout about(nullptr);
    const QCursor cursor = about.Label1[3]->cursor();
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 5));
    const QImage picture = cursor.pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(32, 32));
    EXPECT_GT(picture.pixelColor(12, 5).alpha(), 0);  // on the tip
    EXPECT_EQ(picture.pixelColor(12, 4).alpha(), 0);  // nothing above it
    EXPECT_EQ(picture.pixelColor(12, 3).alpha(), 0);
}

TEST(AboutBox, OtherLabelsDoNothing) {
    RecordingShell shell;
    vexlin::Form1 form;
    vexlin::frmAbout about(&form);
    about.show();
    // Index 3 is left out because it is the link. That label is then clicked with the right
    // button, which must not open anything either.
    for (int i : {0, 1, 2, 4})
        QTest::mouseClick(about.Label1[static_cast<std::size_t>(i)], Qt::LeftButton);
    QTest::mouseClick(about.Label1[3], Qt::RightButton);
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.Label1[1]->text(), QStringLiteral("Version 0.1 (Beta)"));
}

TEST(HelpMenu, GuideOpensTheGuideAddressWithNoDialog) {
    RecordingShell shell;
    testsupport::ScriptedPrompts prompts;
    int dialogs = 0;
    // RunModal calls this driver for each dialog it shows, so the count would reveal one without
    // blocking the test.
    ModalScript script([&](QDialog&) { ++dialogs; });
    vexlin::Form1 form;
    form.show();
    form.activateWindow();
    // A shortcut reaches the form only once its window is active, so the key is not sent before
    // then.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(shell.opened, std::vector<std::string>{vexlin::GuideAddress()});
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(prompts.asked.empty());
    // Catches any window that was shown without going through RunModal or the prompts.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(w == &form || !w->isVisible()) << w->metaObject()->className();
}

TEST(HelpMenu, FailingOpenShowsNothing) {
    RecordingShell shell;  // opens nothing: the open fails
    testsupport::ScriptedPrompts prompts;
    vexlin::Form1 form;
    form.show();
    form.mnuHelp_Guide_Click();
    vexlin::GoToWeb("not an address");
    // Lets events still queued by the two calls run first, so that a message shown late would be
    // seen by the checks below.
    QApplication::processEvents();
    EXPECT_EQ(shell.opened.size(), 2u);
    EXPECT_TRUE(prompts.asked.empty());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(w == &form || !w->isVisible()) << w->metaObject()->className();
}

enum class Closing { Enter, Esc, EnterInNotes, OkButton, CloseBox };

// Gives each case a readable name in the test report. The names are looked up by enum value, so
// their order must match that of Closing.
std::string ClosingName(const testing::TestParamInfo<Closing>& info) {
    static const char* const kNames[] = {"Enter", "Esc", "EnterInNotes", "OkButton", "CloseBox"};
    return kNames[static_cast<int>(info.param)];
}

class AboutBoxCloses : public testing::TestWithParam<Closing> {};

TEST_P(AboutBoxCloses, AndTheMainWindowIsFreeAgain) {
    RecordingShell shell;
    vexlin::Form1 form;
    form.show();
    bool closedByDriver = false;
    // Runs inside RunModal while the box is shown. A failed ASSERT leaves only this lambda, and
    // closedByDriver then stays false and fails the test outside.
    ModalScript script([&](QDialog& d) {
        auto* about = qobject_cast<vexlin::frmAbout*>(&d);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->parentWidget(), &form);
        EXPECT_TRUE(about->isModal());
        EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
        EXPECT_EQ(about->size(), QSize(385, 361));
        EXPECT_EQ(
            about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
            Qt::WindowFlags{});
        switch (GetParam()) {
            case Closing::Enter: QTest::keyClick(about, Qt::Key_Return); break;
            case Closing::Esc: QTest::keyClick(about, Qt::Key_Escape); break;
            // The notes field has the focus in this case, and Enter must still close the box
            // instead of being taken by the field.
            case Closing::EnterInNotes:
                about->Text1->setFocus();
                QTest::keyClick(about->Text1, Qt::Key_Return);
                break;
            case Closing::OkButton: QTest::mouseClick(about->Command1, Qt::LeftButton); break;
            case Closing::CloseBox: about->close(); break;
        }
        // Read here because RunModal rejects a dialog that is still visible once the driver
        // returns; checked later, the box would look closed in every case.
        closedByDriver = !about->isVisible();
    });
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_TRUE(closedByDriver);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The box is a child of the form, so an object merely hidden after closing would still be
    // found here.
    EXPECT_TRUE(form.findChildren<vexlin::frmAbout*>().isEmpty());  // unloaded, nothing kept
    EXPECT_TRUE(shell.opened.empty());
}

INSTANTIATE_TEST_SUITE_P(Each, AboutBoxCloses,
                         testing::Values(Closing::Enter, Closing::Esc, Closing::EnterInNotes,
                                         Closing::OkButton, Closing::CloseBox),
                         ClosingName);

// The owner gets a plain red icon and a known place on the screen. Up to 40 units between the two
// centres, across and down added together, count as centred.
TEST(AboutBox, CentresOnItsOwnerAndShowsItsIcon) {
    vexlin::Form1 form;
    QPixmap iconPicture(32, 32);
    iconPicture.fill(Qt::red);
    form.setWindowIcon(QIcon(iconPicture));
    form.setGeometry(200, 150, 600, 500);
    form.show();
    vexlin::frmAbout about(&form);
    about.show();
    const QPoint offset = about.geometry().center() - form.geometry().center();
    EXPECT_LE(offset.manhattanLength(), 40);
    // The icon is one solid colour, so a single pixel from the middle of its 32 x 32 picture tells
    // whether the box shows the owner's icon.
    EXPECT_EQ(about.Image1->pixmap().toImage().pixelColor(16, 16), QColor(Qt::red));
    EXPECT_FALSE(about.windowIcon().isNull());
}

}  // namespace
