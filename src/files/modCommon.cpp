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
    d.setdefaultext(defaultExt);
    d.setDialogTitle(title);
    d.setFileName("");
    d.setFilter(filter);
    d.setFilterIndex(1);
    d.setInitDir(initDir);
    if (IsOpen)
        d.ShowOpen();
    else
        d.ShowSave();
    return d.FileName();
}

clsCommonDialog* CommonDialogObject() { return g_dialog.get(); }

}  // namespace vexlin
