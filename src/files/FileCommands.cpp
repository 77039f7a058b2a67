#include "files/FileCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <new>
#include <string_view>

#include "editor/Form1.h"
#include "files/LoadText.h"
#include "files/SaveText.h"
#include "files/modCommon.h"
#include "formats/ColourFile.h"
#include "formats/DrawingFile.h"
#include "model/Number.h"
#include "model/Text.h"
#include "platform/Prompts.h"

namespace vexlin {
namespace {

// Pairs of description and pattern, all separated by "|"; a description without its pattern would
// shift the pairs after it.
constexpr const char* kDrawingFilter = "Vexlin Vector Files (*.gpv)|*.gpv|All Files (*.*)|*.*";
constexpr const char* kColourFilter = "Vexlin Colour Files (*.rgb)|*.rgb|All Files (*.*)|*.*";

std::string ProgramFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

bool FileExists(const std::string& name) { return QFileInfo::exists(QString::fromStdString(name)); }

void Complain(const std::string& text, const std::string& title) {
    platform::CurrentPrompts().MsgBox(text, title, platform::MsgButtons::OkOnly,
                                      platform::MsgIcon::Critical, platform::MsgAnswer::Ok);
}

// The loader and the saver say why they failed; the message is the command's. True when
// reason is empty, that is when nothing failed.
bool Succeeded(const std::string& reason, const std::string& name, const char* failed,
               const std::string& title) {
    if (reason.empty()) return true;
    Complain("The file \"" + name + "\" could not be " + failed + ".\n" + reason, title);
    return false;
}

bool SaveFile(const std::string& name, const std::string& text, const std::string& title) {
    return Succeeded(SaveText(name, text), name, "saved", title);
}

// Parse makes the file's text into what the command keeps. A file within the size limit may still
// need more memory than is left, most of all once it is made into shapes; the user then hears so
// and keeps what they have, rather than the program ending with their drawing unsaved.
template <typename Parse>
bool LoadFile(const std::string& name, const std::string& title, Parse parse) {
    std::string reason;
    {
        std::string text;  // gone before the message, which needs room of its own
        try {
            reason = LoadText(name, text);
            if (reason.empty()) parse(std::string_view(text));
        } catch (const std::bad_alloc&) {
            reason = kNoMemoryToRead;
        }
    }
    return Succeeded(reason, name, "read", title);
}

// Expects a shape that FirstUnwritableShape has picked out. A third value that is text and no
// number is blamed first; the fourth is named by elimination, without being tested here.
std::string UnwritableReason(const ShapeData& shape, std::size_t index) {
    std::string text = "Shape " + PlainForm(std::int64_t(index)) + " cannot be saved: ";
    if (shape.Value3.IsText() && !shape.Value3.ToNumber()) {
        text += "its third value \"" + shape.Value3.TextValue() +
                "\" is no number and holds a comma or a line break.";
    } else {
        text += "its fourth value holds a line break.";
    }
    return text + "\nCorrect it in the Shape Data dialog and save again.";
}

}  // namespace

// The form is the QObject parent and so deletes this object with itself, which keeps form_ valid
// for the handlers. Its actions must already exist when this runs, since connect needs them.
FileCommands::FileCommands(Form1& form) : QObject(&form), form_(form) {
    connect(form.mnuFile_New, &QAction::triggered, this, [this] { mnuFile_New_Click(); });
    connect(form.mnuFile_Open, &QAction::triggered, this, [this] { mnuFile_Open_Click(); });
    connect(form.mnuFile_Save, &QAction::triggered, this, [this] { mnuFile_Save_Click(); });
    connect(form.mnuFile_Quit, &QAction::triggered, this, [this] { mnuFile_Quit_Click(); });
    connect(form.mnuOptions_Load, &QAction::triggered, this, [this] { mnuOptions_Load_Click(); });
    connect(form.mnuOptions_Save, &QAction::triggered, this, [this] { mnuOptions_Save_Click(); });
}

void FileCommands::mnuFile_New_Click() {
    const platform::MsgAnswer answer = platform::CurrentPrompts().MsgBox(
        "Save the current drawing layout?", "New Drawing", platform::MsgButtons::YesNoCancel,
        platform::MsgIcon::Warning, platform::MsgAnswer::Yes);
    // Any answer but Yes or No, such as Cancel, leaves the drawing as it is.
    if (answer != platform::MsgAnswer::Yes && answer != platform::MsgAnswer::No) return;
    // A drawing the user wanted kept is cleared only once it is on disk.
    if (answer == platform::MsgAnswer::Yes) {
        if (!SaveDrawing()) return;
        // The outcome of the colour step is not asked for: the drawing is on disk by now, and the
        // reset follows even if no colour file is chosen.
        mnuOptions_Save_Click();
    }
    DrawingReset();
    form_.RefreshImg();
}

void FileCommands::mnuFile_Open_Click() {
    const std::string name =
        GetFileName("gpv", "Open Drawing", kDrawingFilter, ProgramFolder(), true);
    if (IsBlank(name) || !FileExists(name)) return;
    if (!LoadFile(name, "Open Drawing",
                  [](std::string_view text) { Shapes = ReadDrawingFile(text); }))
        return;
    mnuOptions_Load_Click();
}

// Shapes are checked before the name is asked for, so a drawing that cannot be written never gets
// as far as the dialog or touches a file. A blank name returns false without a message, and New
// then clears nothing.
bool FileCommands::SaveDrawing() {
    if (const auto bad = FirstUnwritableShape(Shapes)) {
        Complain(UnwritableReason(Shapes[*bad], *bad), "Save Drawing");
        return false;
    }
    const std::string name =
        GetFileName("gpv", "Save Drawing", kDrawingFilter, ProgramFolder(), false);
    if (IsBlank(name)) return false;
    return SaveFile(name, WriteDrawingFile(Shapes), "Save Drawing");
}

void FileCommands::mnuFile_Save_Click() {
    if (SaveDrawing()) mnuOptions_Save_Click();
}

// Closing the form, rather than quitting the application directly, lets the form's own close
// handling run.
void FileCommands::mnuFile_Quit_Click() { form_.close(); }

void FileCommands::mnuOptions_Load_Click() {
    const std::string name =
        GetFileName("rgb", "Load Colours From File", kColourFilter, ProgramFolder(), true);
    if (!IsBlank(name) && FileExists(name)) {
        LoadFile(name, "Load Colours From File",
                 [](std::string_view text) { Colours = ReadColourFile(text); });
    }
    form_.RefreshImg();
}

void FileCommands::mnuOptions_Save_Click() {
    const std::string name =
        GetFileName("rgb", "Save Colours To File", kColourFilter, ProgramFolder(), false);
    if (IsBlank(name)) return;
    // The result can be dropped: SaveFile has already reported a failure, and no step depends on
    // it.
    SaveFile(name, WriteColourFile(Colours), "Save Colours To File");
}

}  // namespace vexlin
