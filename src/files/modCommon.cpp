/*
 * Shows the open or save dialog by setting up one shared dialog object afresh on each call, then
 * returns the file name it holds.
 */
#include "files/modCommon.h"

#include <memory>

#include "files/clsCommonDialog.h"

namespace vexlin {
namespace {
std::unique_ptr<clsCommonDialog> g_dialog;
}

std::string GetFileName(const std::string& defaultExt, const std::string& title,
                        const std::string& filter, const std::string& initDir, bool IsOpen) {
    if (!g_dialog) g_dialog = std::make_unique<clsCommonDialog>();
    clsCommonDialog& d = *g_dialog;
    d.Setdefaultext(defaultExt);
    d.SetDialogTitle(title);
    // The object is reused, so the name left by the previous call is cleared first.
    d.SetFileName("");
    d.SetFilter(filter);
    d.SetFilterIndex(1);
    d.SetInitDir(initDir);
    if (IsOpen) d.ShowOpen();
    else d.ShowSave();
    return d.FileName();
}

clsCommonDialog* CommonDialogObject() { return g_dialog.get(); }

}  // namespace vexlin
