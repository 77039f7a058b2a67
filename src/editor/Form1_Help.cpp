// The Help menu: the About box and the online guide.
#include "editor/Form1.h"
#include "editor/frmAbout.h"
#include "editor/modGoToWeb.h"
#include "platform/Modal.h"

namespace vexlin {

void Form1::mnuHelp_About_Click() {
    // A fresh box each time; it keeps nothing between showings.
    frmAbout about(this);
    platform::RunModal(about);
}

void Form1::mnuHelp_Guide_Click() { GoToWeb(GuideAddress()); }

}  // namespace vexlin
