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

Shell& shell() {
    static DesktopShell real;
    return g_replacement ? *g_replacement : real;
}

void setShell(Shell* replacement) { g_replacement = replacement; }

}  // namespace vexlin::platform
