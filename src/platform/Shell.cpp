/*
 * Opens addresses through Qt's desktop services unless a replacement is installed; the result of
 * openUrl is dropped, so a failed open stays silent.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace vexlin::platform {
namespace {

class DesktopShell final : public Shell {
public:
    void OpenAddress(const std::string& address) override {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
    }
};

Shell* g_replacement = nullptr;

}  // namespace

Shell& CurrentShell() {
    static DesktopShell real;
    return g_replacement ? *g_replacement : real;
}

void SetShell(Shell* replacement) { g_replacement = replacement; }

}  // namespace vexlin::platform
