#pragma once
// Every modal dialog of the program is shown through RunModal, so that tests can drive a dialog
// from a script instead of blocking in its event loop.
#include <functional>

class QDialog;

namespace vexlin::platform {

// Shows the dialog modally and returns its result code (QDialog::Accepted or Rejected).
int RunModal(QDialog& dialog);

// While set, RunModal shows the dialog, calls the driver, which is expected to close it (a click
// on a button, a key), and returns the dialog's result without entering an event loop.
using ModalDriver = std::function<void(QDialog&)>;
void SetModalDriver(ModalDriver driver);

}  // namespace vexlin::platform
