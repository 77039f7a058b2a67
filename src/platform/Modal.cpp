/*
 * Runs a dialog in its event loop or through an installed driver.
 */
#include "platform/Modal.h"

#include <QDialog>

namespace vexlin::platform {
namespace {
ModalDriver g_driver;
}

int RunModal(QDialog& dialog) {
    if (!g_driver) return dialog.exec();
    dialog.setModal(true);
    dialog.show();
    ModalDriver driver = g_driver;  // the driver may replace itself
    driver(dialog);
    // A dialog the driver left open ends as rejected.
    if (dialog.isVisible()) dialog.reject();
    return dialog.result();
}

void SetModalDriver(ModalDriver driver) { g_driver = std::move(driver); }

}  // namespace vexlin::platform
