// The File menu and the colour file commands, with scripted dialogs and real files.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <csignal>

#include "editor/Form1.h"
#include "editor/frmData.h"
#include "files/FileCommands.h"
#include "files/LoadText.h"
#include "files/SaveText.h"
#include "platform/Modal.h"
#include "support/MemoryLimit.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedPrompts.h"

using namespace vexlin;
using platform::MsgAnswer;
using namespace std::string_literals;

namespace {

// In a drawing file the fields run type, colour, x, y and the last two values, so Rect(20) is the
// line "1,1,20,10,50,40".
ShapeData Rect(std::int16_t x) {
    return {ShapeRectangle, x, 10, Value::Single(50), Value::Single(40), 1};
}

// Runs the file commands against real files in a temporary folder. File dialogs are answered from
// a queue filled by Choose and Cancel, one entry for each dialog in the order they open, and
// message boxes are recorded. Some tests trigger the menu action, which also proves that it is
// connected; others call the handler directly.
class FileMenu : public ::testing::Test {
protected:
    void SetUp() override {
        // These become shapes 1 to 3 behind the entry already at index 0; likewise red and green
        // become colours 1 and 2 behind black.
        for (std::int16_t x : {10, 20, 30}) Shapes.push_back(Rect(x));
        Colours.push_back({255, 0, 0});
        Colours.push_back({0, 255, 0});
    }

    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    static std::string Read(const std::string& path) {
        QFile f(QString::fromStdString(path));
        // An odd text instead of an empty one, so that a missing file is not mistaken for an empty
        // file.
        if (!f.open(QIODevice::ReadOnly)) return "<missing>";
        return f.readAll().toStdString();
    }
    static void Write(const std::string& path, const std::string& text) {
        // Opened without text translation, so line ends and bytes that are not UTF-8 reach the
        // disk exactly as the test spells them. Existing content is cut off first.
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), qint64(text.size()));
    }
    // Empty until something refreshes the form, which lets tests use it as proof that a cancelled
    // command redrew nothing.
    std::string ShapeCode() const { return form.txtOut->toPlainText().toStdString(); }
    std::size_t MessagesAsked() const { return prompts.asked.size(); }

    QTemporaryDir dir;
    testsupport::ScriptedPrompts prompts;
    testsupport::ScriptedFileDialogs dialogs;
    Form1 form;
    // Works on the form above it, so it is declared after the form and destroyed before it.
    FileCommands files{form};
};

// The first line is the entry at index 0, whose type is -1 and whose last field is empty; it is
// saved like the others. Lines end in CR LF.
const char* const kDrawing =
    "-1,0,0,0,0,\r\n1,1,10,10,50,40\r\n1,1,20,10,50,40\r\n1,1,30,10,50,40\r\n";
const char* const kPalette = "0,0,0\r\n255,0,0\r\n0,255,0\r\n";

TEST_F(FileMenu, SaveWritesTheDrawingThenThePalette) {
    // The same bare name answers both dialogs. The two files stay apart because each name gets its
    // own default extension, gpv and then rgb.
    dialogs.Choose(Path("pic"));
    dialogs.Choose(Path("pic"));
    form.mnuFile_Save->trigger();
    EXPECT_EQ(Read(Path("pic.gpv")), kDrawing);
    EXPECT_EQ(Read(Path("pic.rgb")), kPalette);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    const auto& d = dialogs.shown[0].record;
    EXPECT_TRUE(dialogs.shown[0].save);
    EXPECT_EQ(d.title, "Save Drawing");
    EXPECT_EQ(d.defaultExt, "gpv");
    // The s suffix makes this a std::string that keeps the embedded NULs. As a plain literal it
    // would end at the first one, and the file patterns would go unchecked.
    EXPECT_EQ(d.filter, "Vexlin Vector Files (*.gpv)\0*.gpv\0All Files (*.*)\0*.*\0\0"s);
    EXPECT_EQ(d.initialDir, QCoreApplication::applicationDirPath().toStdString());
    const auto& c = dialogs.shown[1].record;
    EXPECT_EQ(c.title, "Save Colours To File");
    EXPECT_EQ(c.defaultExt, "rgb");
    EXPECT_EQ(c.filter, "Vexlin Colour Files (*.rgb)\0*.rgb\0All Files (*.*)\0*.*\0\0"s);
    EXPECT_EQ(MessagesAsked(), 0u);
}

// The palette dialog comes second. Cancelling the drawing dialog must not lead to it, and
// cancelling the palette must not undo the drawing already written.
TEST_F(FileMenu, CancelledSaveDialogsStopWhereTheyAre) {
    dialogs.Cancel();
    files.mnuFile_Save_Click();
    EXPECT_EQ(dialogs.Titles(), std::vector<std::string>{"Save Drawing"});

    dialogs.Choose(Path("only.gpv"));
    dialogs.Cancel();
    files.mnuFile_Save_Click();
    EXPECT_EQ(Read(Path("only.gpv")), kDrawing);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"only.gpv"});
}

TEST_F(FileMenu, OpenReplacesDrawingAndPaletteAndRedraws) {
    // Bare LF line ends and a last line without any must both be read.
    Write(Path("in.gpv"), "-1,0,0,0,0,\n0,2,1,2,3,4");
    Write(Path("in.rgb"), "9,9,9\n");
    // Past the end of the one-colour palette about to be loaded; opening leaves the current colour
    // as it is all the same.
    form.cColour = 5;
    dialogs.Choose(Path("in.gpv"));
    dialogs.Choose(Path("in.rgb"));
    form.mnuFile_Open->trigger();
    ASSERT_EQ(Shapes.size(), 2u);
    EXPECT_EQ(Shapes[1], (ShapeData{ShapeLine, 1, 2, Value::Text("3"), Value::Text("4"), 2}));
    EXPECT_EQ(Colours, (std::vector<ColourData>{{9, 9, 9}}));
    EXPECT_EQ(form.cColour, 5);
    EXPECT_NE(ShapeCode().find("GpLineDraw"), std::string::npos);
    EXPECT_EQ(dialogs.Titles(),
              (std::vector<std::string>{"Open Drawing", "Load Colours From File"}));
    EXPECT_FALSE(dialogs.shown[0].save);
    EXPECT_FALSE(dialogs.shown[1].save);
}

TEST_F(FileMenu, OpenCancelledOrMissingChangesNothingAndRedrawsNothing) {
    const auto before = Shapes;
    // One answer for each of the three passes: a cancel, a file that does not exist and a name of
    // blanks. A colour dialog opened by mistake would find its answer missing or take that of a
    // later pass.
    dialogs.Cancel();
    dialogs.Choose(Path("absent.gpv"));
    dialogs.Choose("   ");
    for (int i = 0; i < 3; ++i) files.mnuFile_Open_Click();
    EXPECT_EQ(Shapes, before);
    EXPECT_EQ(dialogs.shown.size(), 3u);  // no colour dialog after any of them
    EXPECT_EQ(ShapeCode(), "");
}

TEST_F(FileMenu, OpenWithColourDialogCancelledShowsTheDrawingWithTheOldPalette) {
    Write(Path("in.gpv"), "-1,0,0,0,0,\r\n2,1,5,5,10,10\r\n");
    const auto palette = Colours;
    dialogs.Choose(Path("in.gpv"));
    dialogs.Cancel();
    files.mnuFile_Open_Click();
    EXPECT_EQ(Shapes.size(), 2u);
    EXPECT_EQ(Colours, palette);
    EXPECT_NE(ShapeCode().find("GpRectFill"), std::string::npos);
}

TEST_F(FileMenu, AWindows1252DrawingKeepsItsLettersThroughShapeDataAndSave) {
    // Byte E9 is the letter é in Windows-1252 but is not valid UTF-8 here. Loading turns it into
    // the two bytes C3 A9, and these are what the save writes, so the file's encoding changes
    // while its letters stay.
    Write(Path("western.gpv"), "-1,0,0,0,0,\r\n4,1,5,7,0,Caf\xe9\r\n");
    dialogs.Choose(Path("western.gpv"));
    dialogs.Cancel();
    form.mnuFile_Open->trigger();
    const QString cafe = QString::fromUtf8("Caf\xc3\xa9");
    ASSERT_EQ(Shapes.size(), 2u);
    EXPECT_EQ(Shapes[1].Value4, Value::Text("Caf\xc3\xa9"));
    EXPECT_TRUE(form.txtOut->toPlainText().contains("\"" + cafe + "\"")) << ShapeCode();

    QString row4;
    platform::SetModalDriver([&](QDialog& d) {
        auto* data = qobject_cast<frmData*>(&d);
        ASSERT_NE(data, nullptr);
        row4 = data->Text4->text();
        data->Command1->click();
    });
    form.Seld = 1;
    form.mnuEdit_EditShape_Click();
    // This fixture has no TearDown to remove the driver, which holds references to locals of this
    // test.
    platform::SetModalDriver(nullptr);
    EXPECT_EQ(row4, cafe);

    dialogs.Choose(Path("saved.gpv"));
    dialogs.Cancel();
    form.mnuFile_Save->trigger();
    EXPECT_EQ(Read(Path("saved.gpv")), "-1,0,0,0,0,\r\n4,1,5,7,0,Caf\xc3\xa9\r\n");
}

TEST_F(FileMenu, UnreadableFilesChangeNothingAndSayWhy) {
    // A folder exists under the chosen name but cannot be read as a file, so these commands fail
    // at reading and not at finding the file.
    QDir(dir.path()).mkdir("folder.gpv");
    QDir(dir.path()).mkdir("folder.rgb");
    const auto drawing = Shapes;
    const auto palette = Colours;
    dialogs.Choose(Path("folder.gpv"));
    files.mnuFile_Open_Click();
    dialogs.Choose(Path("folder.rgb"));
    files.mnuOptions_Load_Click();
    EXPECT_EQ(Shapes, drawing);
    EXPECT_EQ(Colours, palette);
    ASSERT_EQ(MessagesAsked(), 2u);
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(prompts.asked[0].text.find(Path("folder.gpv")), std::string::npos);
    EXPECT_EQ(prompts.asked[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(prompts.asked[1].title, "Load Colours From File");
}

TEST_F(FileMenu, FilesPastTheSizeLimitChangeNothingAndSaySo) {
    const auto drawing = Shapes;
    const auto palette = Colours;
    for (const char* name : {"huge.gpv", "huge.rgb"}) {
        Write(Path(name), "");
        // Extends the empty file to 1 TiB without writing data, so it takes next to no disk space.
        // The cast comes before the shift because shifting a plain int by 40 is undefined.
        ASSERT_EQ(::truncate(Path(name).c_str(), off_t(1) << 40), 0);
    }
    dialogs.Choose(Path("huge.gpv"));
    files.mnuFile_Open_Click();
    dialogs.Choose(Path("huge.rgb"));
    files.mnuOptions_Load_Click();
    EXPECT_EQ(Shapes, drawing);
    EXPECT_EQ(Colours, palette);
    EXPECT_EQ(dialogs.shown.size(), 2u);  // no colour dialog after the refused drawing
    ASSERT_EQ(MessagesAsked(), 2u);
    for (const auto& box : prompts.asked)
        EXPECT_NE(box.text.find("larger than 256 MiB"), std::string::npos) << box.text;
    EXPECT_EQ(prompts.asked[0].title, "Open Drawing");
    EXPECT_EQ(prompts.asked[1].title, "Load Colours From File");
}

// A shape takes several times the room of its line, so a drawing may fit in memory as text and
// still not as shapes.
TEST_F(FileMenu, OpenOfADrawingTooBigForMemorySaysSoAndKeepsTheDrawing) {
    if (const char* why = testsupport::MemoryLimitUnavailable()) GTEST_SKIP() << why;
    const std::string target = Path("many.gpv");
    std::size_t size = 0;
    {
        // Two million lines of 17 bytes make 34 MB. The inner scope frees this copy before the
        // memory limit is set, so that it does not count as room in use.
        std::string text;
        for (int i = 0; i < 2'000'000; ++i) text += "1,1,10,10,50,40\r\n";
        Write(target, text);
        size = text.size();
    }
    const auto before = Shapes;
    dialogs.Choose(target);
    // Room for the text plus 64 MiB comes to about 101 MB, or some 50 bytes for each of the two
    // million shapes if the text itself took nothing. The lambda reports by number, and the
    // message at the end explains the numbers.
    const int result = testsupport::WithMemoryRoom(size + (std::size_t(64) << 20), [&] {
        {
            std::string text;
            // Proves first that the text alone fits, so that a failure below comes from building
            // the shapes. This copy is gone again before the command runs.
            if (!LoadText(target, text).empty()) return 4;
        }
        files.mnuFile_Open_Click();
        if (Shapes != before) return 1;
        if (prompts.asked.size() != 1 || dialogs.shown.size() != 1) return 2;
        const auto& box = prompts.asked[0];
        const std::string expected =
            "The file \"" + target + "\" could not be read.\n" + kNoMemoryToRead;
        return box.title == "Open Drawing" && box.text == expected ? 0 : 3;
    });
    EXPECT_EQ(result, 0) << "1: the drawing changed, 2: not one message and one dialog, "
                            "3: another message, 4: the limit left no room to read the file, "
                         << testsupport::kMemoryRanOutUncaught
                         << ": memory ran out and nothing caught it";
}

// A FIFO would hold the window for ever if it were opened as a file is.
TEST_F(FileMenu, AFifoIsNeitherWaitedOnNorReplaced) {
    const std::string drawing = Path("pipe.gpv"), palette = Path("pipe.rgb");
    for (const auto& fifo : {drawing, palette}) ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto shapes = Shapes;
    const auto colours = Colours;
    alarm(10);  // ends the run should a command block
    dialogs.Choose(drawing);
    files.mnuFile_Open_Click();
    dialogs.Choose(palette);
    files.mnuOptions_Load_Click();
    dialogs.Choose(drawing);
    files.mnuFile_Save_Click();
    dialogs.Choose(palette);
    files.mnuOptions_Save_Click();
    alarm(0);
    EXPECT_EQ(Shapes, shapes);
    EXPECT_EQ(Colours, colours);
    EXPECT_EQ(dialogs.shown.size(), 4u);  // no colour dialog after the failed drawing steps
    ASSERT_EQ(MessagesAsked(), 4u);
    for (const auto& box : prompts.asked)
        EXPECT_NE(box.text.find("It is not a plain file."), std::string::npos) << box.text;
    EXPECT_EQ(prompts.asked[0].title, "Open Drawing");
    EXPECT_EQ(prompts.asked[2].title, "Save Drawing");
    for (const auto& fifo : {drawing, palette}) {
        // A save that wrote a new file and moved it over the name would leave a plain file here,
        // so the type is checked on the name itself, without following a link.
        struct stat st {};
        ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << fifo;
    }
    // QDir lists a FIFO only when System is asked for, and Hidden brings up temporary files whose
    // names start with a dot. Two entries mean that just the FIFOs are there.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                  .size(),
              2);
}

// Files may grow only a few bytes while it is in force, so that a save fails part way, as on a
// full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Writing past the limit raises SIGXFSZ, which by default kills the process. Ignoring it
        // first makes the write return an error that the save can report.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

void ExpectSaveFailureMessage(const testsupport::ScriptedPrompts& prompts,
                              const std::string& target) {
    // Expects one message in total, so a caller with several targets must clear the record between
    // them. A failure here ends this helper, not the test that called it.
    ASSERT_EQ(prompts.asked.size(), 1u) << target;
    const auto& box = prompts.asked[0];
    EXPECT_NE(box.text.find(target), std::string::npos);
    // A message that named the file and gave no cause would hardly exceed the path by 30
    // characters.
    EXPECT_GT(box.text.size(), target.size() + 30) << "the system's reason is missing";
    EXPECT_EQ(box.buttons, platform::MsgButtons::OkOnly);
    EXPECT_EQ(box.icon, platform::MsgIcon::Critical);
}

TEST_F(FileMenu, SaveFailingPartWayKeepsTheOldFileWhole) {
    const std::string target = Path("pic.gpv");
    Write(target, "old drawing\r\n");
    dialogs.Choose(target);
    {
        // The first line of the drawing takes 13 bytes, so the write stops three bytes into the
        // second. The limit holds for the whole process and is lifted at the end of the scope,
        // before the checks.
        FileSizeLimit limit(16);
        files.mnuFile_Save_Click();
    }
    ExpectSaveFailureMessage(prompts, target);
    EXPECT_EQ(Read(target), "old drawing\r\n");
    // Hidden files are listed too, so that a half-written temporary file left in the folder would
    // be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pic.gpv"});
    EXPECT_EQ(dialogs.shown.size(), 1u);  // no colour dialog after a failed drawing
}

TEST_F(FileMenu, SaveThatCannotCreateItsFileSaysWhy) {
    QDir(dir.path()).mkdir("taken.rgb");
    // Two different causes: the folder for the first target does not exist, and the name of the
    // second already belongs to a folder.
    for (const std::string& target : {Path("missing/pic.gpv"), Path("taken.rgb")}) {
        prompts.asked.clear();
        dialogs.Choose(target);
        files.mnuOptions_Save_Click();
        ExpectSaveFailureMessage(prompts, target);
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

struct stat Stat(const std::string& path) {
    struct stat st {};
    // An EXPECT because the fatal ASSERT macros need a function returning void. After a failure
    // the caller gets a struct of zeros.
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

// Answers a save asks of the system, so that the tests can stand as another user.
const SaveSystem kSavedByAnotherUser{[] { return uid_t(geteuid() + 1); },
                                     [](const std::string&) { return true; }};
// The first answer is the id of the user saving, the second whether a folder takes new files. Here
// the id is the real one, so the folder is the sole obstacle. The constant above turns this round:
// an id one higher makes the test's own files look like someone else's.
const SaveSystem kFolderTakesNoNewFile{[] { return geteuid(); },
                                       [](const std::string&) { return false; }};

// Longer than what replaces it, so that anything left behind shows.
const std::string kLongOldText = std::string(200, '#') + "\r\n";

// Puts a set of answers in force for one scope. The destructor returns to the system's own
// answers, not to those set before, so two of these must not be nested.
class UseSaveSystem {
public:
    explicit UseSaveSystem(const SaveSystem* answers) { SetSaveSystem(answers); }
    ~UseSaveSystem() { SetSaveSystem(nullptr); }
};

// Moving a new file over the old one would cut a hard link, change the owner or need a new entry
// in the folder. In these cases the save must write into the existing file, which the unchanged
// inode numbers prove.
TEST_F(FileMenu, SaveWritesInPlaceWhereReplacingWouldChangeWhatTheFileIs) {
    const struct {
        const char* what;
        bool hardLinked;
        const SaveSystem* answers;  // nullptr: the system's own
    } cases[] = {
        {"a file with a second hard link", true, nullptr},
        {"another user's file", false, &kSavedByAnotherUser},
        {"a folder that takes no new file", false, &kFolderTakesNoNewFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dir.filePath(c.what);
        ASSERT_TRUE(QDir().mkdir(folder));
        const std::string drawing = (folder + "/pic.gpv").toStdString();
        const std::string palette = (folder + "/pic.rgb").toStdString();
        for (const auto& target : {drawing, palette}) {
            // 202 bytes are replaced by 64 for the drawing and 25 for the palette, so a file that
            // was not shortened would end in old text.
            Write(target, kLongOldText);
            if (c.hardLinked) {
                ASSERT_EQ(::link(target.c_str(), (target + ".2").c_str()), 0);
            }
        }
        const ino_t drawingInode = Stat(drawing).st_ino, paletteInode = Stat(palette).st_ino;
        // Created inside the loop, so each case starts and ends with the system's own answers; a
        // null pointer simply keeps them.
        UseSaveSystem use(c.answers);
        dialogs.Choose(drawing);
        dialogs.Choose(palette);
        files.mnuFile_Save_Click();
        EXPECT_EQ(Read(drawing), kDrawing);
        EXPECT_EQ(Read(palette), kPalette);
        EXPECT_EQ(Stat(drawing).st_ino, drawingInode);
        EXPECT_EQ(Stat(palette).st_ino, paletteInode);
        if (c.hardLinked) {
            EXPECT_EQ(Read(drawing + ".2"), kDrawing);
            EXPECT_EQ(Read(palette + ".2"), kPalette);
        }
        // Two targets, plus their two extra link names where there are any. One more would be a
        // leftover temporary file.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), c.hardLinked ? 4 : 2);
    }
    EXPECT_EQ(MessagesAsked(), 0u);
}

TEST_F(FileMenu, InPlaceSaveFailingPartWaySaysSo) {
    const std::string target = Path("pic.gpv");
    Write(target, "old drawing\r\n");
    // The second link forces the save to write in place, so unlike a replaced file the old content
    // cannot be kept once writing has begun. The message must therefore say that part of the
    // drawing was written.
    ASSERT_EQ(::link(target.c_str(), Path("other.gpv").c_str()), 0);
    dialogs.Choose(target);
    {
        FileSizeLimit limit(16);
        files.mnuFile_Save_Click();
    }
    ExpectSaveFailureMessage(prompts, target);
    EXPECT_NE(prompts.asked[0].text.find("part"), std::string::npos);
    EXPECT_EQ(Read(Path("other.gpv")), Read(target));  // still one file
    EXPECT_EQ(Stat(target).st_nlink, 2u);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

// Root writes through permission bits, so the saves run as an ordinary user in a child process:
// this user, or "nobody" when the tests run as root.
TEST_F(FileMenu, WritableFileInAFolderTheUserMayNotWriteSaves) {
    uid_t uid = geteuid();
    gid_t gid = getegid();
    if (uid == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr || nobody->pw_uid == 0) {
            GTEST_SKIP() << "running as root with no unprivileged user to save as, and root "
                            "ignores the folder's permission bits";
        }
        // The ids are copied out at once, because getpwnam returns a pointer to storage that later
        // lookups may overwrite.
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    const QString folder = dir.filePath("shared");
    ASSERT_TRUE(QDir().mkdir(folder));
    const std::string writable = (folder + "/mine.rgb").toStdString();
    const std::string locked = (folder + "/locked.rgb").toStdString();
    for (const auto& target : {writable, locked}) {
        Write(target, kLongOldText);
        ASSERT_EQ(::chown(target.c_str(), uid, gid), 0);
    }
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    // The temporary folder is private to its creator, so another user could not even pass through
    // it to reach the files.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // Without write permission no file can be created beside the target, so writing in place is
    // the only way to save. Set last, after the files have been created.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const ino_t inode = Stat(writable).st_ino;
    dialogs.Choose(writable);
    dialogs.Choose(locked);

    // The child gets its own copy of the queued answers and recorded messages. The parent sees
    // none of what happens to them, so the outcome comes back as an exit status.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        alarm(20);  // a child stuck in Qt after the fork ends instead of holding up the suite
        // The groups go first and the user id last, because a process that has given up root may
        // no longer change its groups.
        if (getuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
            _exit(3);
        files.mnuOptions_Save_Click();
        if (!prompts.asked.empty()) _exit(1);
        files.mnuOptions_Save_Click();
        // _exit skips destructors and exit handlers, so the child does not delete the temporary
        // folder that the parent still has to inspect.
        _exit(prompts.asked.size() == 1 && prompts.asked[0].text.find(locked) != std::string::npos
                  ? 0
                  : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // False when the alarm killed the child, in which case there is no exit status to read. The
    // folder is made writable again before this, so that it can be cleaned up even if the test
    // stops here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: the writable file was refused, 2: the locked one gave no message naming it, "
           "3: could not become the user";
    EXPECT_EQ(Read(writable), kPalette);
    EXPECT_EQ(Stat(writable).st_ino, inode);
    EXPECT_EQ(Read(locked), kLongOldText);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"locked.rgb", "mine.rgb"}));
}

TEST_F(FileMenu, SaveOverAnotherUsersFileLeavesItTheirs) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const std::string target = Path("theirs.rgb");
    Write(target, "old\r\n");
    // A save that replaced the file would leave one owned by root, so owner and group both show
    // which way was taken.
    ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    dialogs.Choose(target);
    files.mnuOptions_Save_Click();
    EXPECT_EQ(Read(target), kPalette);
    EXPECT_EQ(Stat(target).st_uid, 65534u);
    EXPECT_EQ(Stat(target).st_gid, 65534u);
}

TEST_F(FileMenu, ShapeThatCannotBeWrittenStopsTheSaveBeforeAnyDialog) {
    // The comma separates fields in the file, so writing this value would split it in two. The
    // number in the message is the index in the list, counted from zero.
    Shapes[2].Value3 = Value::Text("1,5");
    files.mnuFile_Save_Click();
    EXPECT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(MessagesAsked(), 1u);
    EXPECT_NE(prompts.asked[0].text.find("Shape 2"), std::string::npos);
}

TEST_F(FileMenu, NewDrawingAsksThenClearsOnlyTheDrawing) {
    form.cColour = 2;
    form.ScreenPage = "flip";
    // No means clear without saving, so no file dialog may open.
    prompts.answers = {MsgAnswer::No};
    form.mnuFile_New->trigger();
    ASSERT_EQ(MessagesAsked(), 1u);
    const auto& box = prompts.asked[0];
    EXPECT_EQ(box.text, "Save the current drawing layout?");
    EXPECT_EQ(box.title, "New Drawing");
    EXPECT_EQ(box.buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(box.icon, platform::MsgIcon::Warning);
    EXPECT_EQ(box.defaultButton, MsgAnswer::Yes);
    // An empty drawing is not an empty list: one default entry stays at index 0.
    EXPECT_EQ(Shapes, std::vector<ShapeData>{ShapeData{}});
    EXPECT_EQ(Colours.size(), 3u);
    EXPECT_EQ(form.cColour, 2);
    EXPECT_EQ(form.ScreenPage, "flip");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FileMenu, NewDrawingCancelledChangesNothing) {
    const auto before = Shapes;
    prompts.answers = {MsgAnswer::Cancel};
    files.mnuFile_New_Click();
    EXPECT_EQ(Shapes, before);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(ShapeCode(), "");
}

TEST_F(FileMenu, NewDrawingYesSavesBothFirst) {
    prompts.answers = {MsgAnswer::Yes};
    // Answers for two dialogs, because Yes runs the full save of drawing and palette before
    // anything is cleared.
    dialogs.Choose(Path("kept.gpv"));
    dialogs.Choose(Path("kept.rgb"));
    files.mnuFile_New_Click();
    EXPECT_EQ(Read(Path("kept.gpv")), kDrawing);
    EXPECT_EQ(Read(Path("kept.rgb")), kPalette);
    EXPECT_EQ(Shapes.size(), 1u);
}

TEST_F(FileMenu, NewDrawingYesKeepsTheDrawingWhenItsSaveIsCancelled) {
    const auto before = Shapes;
    prompts.answers = {MsgAnswer::Yes};
    // Yes followed by a cancelled save must leave the drawing alone, as it is not on disk yet.
    dialogs.Cancel();
    files.mnuFile_New_Click();
    EXPECT_EQ(Shapes, before);
    EXPECT_EQ(dialogs.shown.size(), 1u);

    // The drawing is on disk once its own file is written; a cancelled palette does not hold it.
    prompts.answers = {MsgAnswer::Yes};
    dialogs.Choose(Path("d.gpv"));
    dialogs.Cancel();
    files.mnuFile_New_Click();
    EXPECT_EQ(Shapes.size(), 1u);
}

TEST_F(FileMenu, ColourCommandsLoadAndSave) {
    // A blank line is a colour too and reads as 0,0,0, and a missing component counts as 0, so
    // "255,128" becomes 255,128,0. Skipping the blank line would shift the index of the colours
    // after it.
    Write(Path("p.rgb"), "1,2,3\r\n\r\n255,128\r\n");
    dialogs.Choose(Path("p.rgb"));
    form.mnuOptions_Load->trigger();
    EXPECT_EQ(Colours, (std::vector<ColourData>{{1, 2, 3}, {0, 0, 0}, {255, 128, 0}}));
    EXPECT_NE(form.txtCol->toPlainText().toStdString().find("255"), std::string::npos);

    // The old content is longer than the three lines that replace it, so text left over at the end
    // would show.
    Write(Path("out.rgb"), "old, longer than the new palette\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    dialogs.Choose(Path("out.rgb"));
    form.mnuOptions_Save->trigger();
    EXPECT_EQ(Read(Path("out.rgb")), "1,2,3\r\n0,0,0\r\n255,128,0\r\n");

    dialogs.Cancel();
    files.mnuOptions_Load_Click();
    EXPECT_EQ(Colours.size(), 3u);
}

// The fixture's three rectangles have not been saved, and leaving still raises no question.
TEST_F(FileMenu, ExitClosesTheWindowWithoutAsking) {
    form.show();
    form.mnuFile_Quit->trigger();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(MessagesAsked(), 0u);
}

}  // namespace
