// The dialog object, its kept instance, and the real toolkit dialog behind the record.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include "files/clsCommonDialog.h"
#include "files/modCommon.h"
#include "platform/Modal.h"
#include "support/ScriptedFileDialogs.h"

using namespace vexlin;
using testsupport::ScriptedFileDialogs;
using namespace std::string_literals;

// Each bar becomes a NUL, and the result ends in two NULs however many bars closed the input:
// "a|b" gets both added, "a|b|" one, and "a|b||" none. An empty filter still yields the two
// closing NULs.
TEST(CommonDialog, FilterSetterTurnsBarsIntoNulsAndEndsWithTwo) {
    const struct {
        std::string given, stored;
    } cases[] = {
        {"All Files (*.*)|*.*", "All Files (*.*)\0*.*\0\0"s},
        {"a|b|", "a\0b\0\0"s},
        {"a|b||", "a\0b\0\0"s},
        {"", "\0\0"s},
        {"plain", "plain\0\0"s},
    };
    for (const auto& c : cases) EXPECT_EQ(FilterToStoredForm(c.given), c.stored) << c.given;
}

TEST(CommonDialog, StartValuesReachTheDialog) {
    ScriptedFileDialogs dialogs;
    clsCommonDialog d;
    EXPECT_EQ(d.FileExt(), 0);
    EXPECT_EQ(d.MaxFileSize(), 260);
    EXPECT_EQ(d.InitDir(), "C:\\");
    EXPECT_FALSE(d.CancelError());
    // No answer has been queued, which the scripted dialogs treat as a cancel. The record is
    // captured all the same, and that is what this test is after.
    d.ShowOpen();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const platform::FileDialogRecord& r = dialogs.shown[0].record;
    EXPECT_FALSE(dialogs.shown[0].save);
    EXPECT_EQ(r.filter, "All Files (*.*)\0*.*\0\0"s);
    EXPECT_EQ(r.filterIndex, 1);
    // The file buffer has its 260 characters and one more for the closing NUL, filled with NULs.
    // The title buffer has exactly 260 and is filled with blanks.
    EXPECT_EQ(r.file, std::string(261, '\0'));
    EXPECT_EQ(r.fileCapacity, 260);
    EXPECT_EQ(r.fileTitle, std::string(260, ' '));
    EXPECT_EQ(r.fileTitleCapacity, 260);
    EXPECT_EQ(r.initialDir, "C:\\");
    EXPECT_EQ(r.owner, 0u);
    EXPECT_EQ(r.flags, 0u);
}

TEST(CommonDialog, ChosenFileIsWrittenBackWithoutNuls) {
    ScriptedFileDialogs dialogs;
    // The three parts are the chosen path, the filter pair counted from 1, and the flags handed
    // back.
    dialogs.answers.push_back({"/home/u/pics/ship", 2, 0x1});
    clsCommonDialog d;
    d.Setdefaultext("gpv");
    d.SetFilter("A|*.a|B|*.b");
    d.SetInitDir("  /home/u  ");
    d.ShowSave();
    EXPECT_EQ(d.FileName(), "/home/u/pics/ship.gpv");
    EXPECT_EQ(d.FileTitle(), "ship.gpv");
    // The offset of the extension in the path, counted from 0: "/home/u/pics/ship." has 18
    // characters, so the g of gpv stands at 18.
    EXPECT_EQ(d.FileExt(), 18);
    EXPECT_EQ(d.FilterIndex(), 2);
    EXPECT_EQ(d.FLAGS(), 1);
    // The blanks around the folder given above have been trimmed.
    EXPECT_EQ(d.InitDir(), "/home/u");
}

TEST(CommonDialog, CancelOrFailureChangesNothing) {
    ScriptedFileDialogs dialogs;
    dialogs.Cancel();
    // The path has 301 characters and the buffer room for 260, so this second round fails after
    // something was chosen, where the first was cancelled.
    dialogs.Choose("/" + std::string(300, 'x'));  // longer than the file buffer: the dialog fails
    clsCommonDialog d;
    d.SetFileName("keep");
    d.SetFilterIndex(2);
    for (int i = 0; i < 2; ++i) {
        d.ShowOpen();
        EXPECT_EQ(d.FileName(), "keep");
        EXPECT_EQ(d.FilterIndex(), 2);
        EXPECT_EQ(d.FileTitle(), "");
    }
}

TEST(CommonDialog, CancelErrorRaises32755OnlyFromSave) {
    ScriptedFileDialogs dialogs;
    clsCommonDialog d;
    d.SetCancelError(true);
    // With no answer queued both calls below count as cancelled. ShowOpen reports that through its
    // result alone, even with CancelError set, while ShowSave also records the error.
    EXPECT_FALSE(d.ShowOpen());
    EXPECT_FALSE(d.LastError());
    EXPECT_FALSE(d.ShowSave());
    ASSERT_TRUE(d.LastError());
    EXPECT_EQ(d.LastError()->Number, 32755);
    EXPECT_EQ(d.LastError()->Source, "Run-time error");
    EXPECT_EQ(d.LastError()->Description, "Cancel was selected");
    // The error belongs to the dialog that raised it.
    dialogs.Choose("/tmp/a.gpv");
    // A save that succeeds removes the error of the earlier one, so LastError speaks for the
    // latest call and not for the whole life of the object.
    EXPECT_TRUE(d.ShowSave());
    EXPECT_FALSE(d.LastError());
}

TEST(CommonDialog, GetFileNameKeepsOneObjectAndCarriesFlagsOnlyAfterAChoice) {
    ScriptedFileDialogs dialogs;
    // The flags 0x4 come back with a choice, so the kept object takes them over and the next two
    // dialogs start with them. The 0x10 of the cancelled dialog must not turn up in the third.
    dialogs.Choose("/tmp/a.gpv", 0x4);
    dialogs.answers.push_back({"", 1, 0x10});  // a cancel hands back nothing
    dialogs.Choose("/tmp/b.rgb");
    EXPECT_EQ(GetFileName("gpv", "Open Drawing", "D|*.gpv", "/x", true), "/tmp/a.gpv");
    clsCommonDialog* kept = CommonDialogObject();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(GetFileName("rgb", "Save Colours To File", "C|*.rgb", "/y", false), "");
    // The settings of a call are stored before its dialog opens, so they stay even though that
    // dialog was cancelled.
    EXPECT_EQ(kept->DialogTitle(), "Save Colours To File");
    EXPECT_EQ(GetFileName("rgb", "Load", "C|*.rgb", "/y", true), "/tmp/b.rgb");
    EXPECT_EQ(CommonDialogObject(), kept);

    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[1].record.flags, 0x4u);
    EXPECT_EQ(dialogs.shown[2].record.flags, 0x4u);
    EXPECT_TRUE(dialogs.shown[1].save);
    const platform::FileDialogRecord& r = dialogs.shown[1].record;
    EXPECT_EQ(r.defaultExt, "rgb");
    EXPECT_EQ(r.initialDir, "/y");
    EXPECT_EQ(r.filter, "C\0*.rgb\0\0"s);
    EXPECT_EQ(r.filterIndex, 1);
    // The file buffer starts empty in each call, so the path chosen earlier is not offered again.
    // The title buffer behaves differently.
    EXPECT_EQ(platform::BufferText(r.file), "");
    // The last chosen name starts the next title buffer.
    EXPECT_EQ(r.fileTitle.substr(0, 5), "a.gpv");
}

// The real dialog, driven through the modal seam.
class RealDialog : public ::testing::Test {
protected:
    // The driver captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { platform::SetModalDriver(nullptr); }
    QTemporaryDir dir;
    QStringList filtersSeen;  // the descriptions that the dialog offers
    // Both start as the opposite of what the save test expects, so that test fails if the driver
    // did not run.
    bool confirmsOverwrite = true;
    bool acceptsSave = false;

    void AcceptWith(const QString& name, int pickPair = 0) {
        // The name and pair are captured by value because the driver runs later, inside the dialog
        // call, when the arguments of AcceptWith are gone. An ASSERT in here leaves just the
        // driver, with the dialog not accepted.
        platform::SetModalDriver([this, name, pickPair](QDialog& d) {
            auto* seen = qobject_cast<QFileDialog*>(&d);
            ASSERT_NE(seen, nullptr);
            confirmsOverwrite = !seen->testOption(QFileDialog::DontConfirmOverwrite);
            acceptsSave = seen->acceptMode() == QFileDialog::AcceptSave;
            // The name belongs to a child widget of Qt's own file dialog. A native dialog would
            // not have it.
            auto* types = seen->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(types, nullptr);
            filtersSeen.clear();
            for (int i = 0; i < types->count(); ++i) filtersSeen << types->itemText(i);
            // Pairs count from 1 as in filterIndex, so pair 2 is entry 1 of the list. Zero leaves
            // the dialog's own selection alone.
            if (pickPair > 0) seen->selectNameFilter(seen->nameFilters().at(pickPair - 1));
            EXPECT_TRUE(seen->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(seen->windowTitle(), "Pick");
            // Canonical paths are compared because the temporary folder may be reached through a
            // symbolic link.
            EXPECT_EQ(QDir(seen->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
            seen->selectFile(name);
            d.accept();  // through QDialog: the override runs, with its checks
        });
    }

    // A record as the wrapper fills it for a dialog titled "Pick" that starts in dir.
    platform::FileDialogRecord Record(const char* filter, const char* defaultExt = "") {
        // The title buffer and its capacity are left at their defaults. A test that reads the
        // title fills them in itself.
        platform::FileDialogRecord r;
        r.title = "Pick";
        r.initialDir = dir.path().toStdString();
        r.filter = FilterToStoredForm(filter);
        r.file = std::string(261, '\0');
        r.fileCapacity = 260;
        r.defaultExt = defaultExt;
        return r;
    }
};

TEST_F(RealDialog, OpenAcceptsANewNameAndAddsTheDefaultExtension) {
    // No such file exists in dir. The open dialog is still expected to succeed, so finding out
    // that a file is missing is left to the caller.
    AcceptWith("drawing");
    platform::FileDialogRecord r =
        Record("Vexlin Vector Files (*.gpv)|*.gpv|All Files (*.*)|*.*", "gpv");
    r.fileTitle = std::string(260, ' ');
    r.fileTitleCapacity = 260;
    ASSERT_GT(platform::GetOpenFileName(r), 0);
    const std::string expected = QDir(dir.path()).filePath("drawing.gpv").toStdString();
    EXPECT_EQ(platform::BufferText(r.file), expected);
    EXPECT_EQ(platform::BufferText(r.fileTitle), "drawing.gpv");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(filtersSeen, QStringList({"Vexlin Vector Files (*.gpv)", "All Files (*.*)"}));
}

TEST_F(RealDialog, PairsAreOfferedAsWrittenAndTheChosenPairComesBack) {
    AcceptWith("README", 2);
    // Without a default extension the chosen name stays README.
    platform::FileDialogRecord r = Record("Vexlin Colour Files (*.rgb)|*.rgb|All Files (*.*)|*.*");
    ASSERT_GT(platform::GetOpenFileName(r), 0);
    EXPECT_EQ(filtersSeen, QStringList({"Vexlin Colour Files (*.rgb)", "All Files (*.*)"}));
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_EQ(
        QFileInfo(QString::fromStdString(std::string(platform::BufferText(r.file)))).fileName(),
        "README");
}

TEST_F(RealDialog, SaveReplacesAnExistingFileWithoutAsking) {
    QFile existing(dir.filePath("old.rgb"));
    // Opening and closing creates an empty file, so the save meets a name that is already taken.
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    AcceptWith("old.rgb");
    platform::FileDialogRecord r = Record("C|*.rgb", "rgb");
    ASSERT_GT(platform::GetSaveFileName(r), 0);
    EXPECT_FALSE(confirmsOverwrite);
    EXPECT_TRUE(acceptsSave);
    EXPECT_EQ(filtersSeen, QStringList({"C"}));
    EXPECT_EQ(
        QFileInfo(QString::fromStdString(std::string(platform::BufferText(r.file)))).fileName(),
        "old.rgb");
}

TEST_F(RealDialog, RejectedDialogReturnsZeroAndLeavesTheRecord) {
    platform::SetModalDriver([](QDialog& d) { d.reject(); });
    platform::FileDialogRecord r;
    // Any text would do. It must come back unchanged, which shows that a rejected dialog does not
    // clear or refill the buffer.
    r.file = "start";
    r.fileCapacity = 260;
    EXPECT_EQ(platform::GetOpenFileName(r), 0);
    EXPECT_EQ(r.file, "start");
}
