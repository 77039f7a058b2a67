// The Edit menu: deleting the selected shape and opening the Shape Data dialog.
#include <QAction>

#include "editor/Form1.h"
#include "editor/frmData.h"
#include "platform/Modal.h"

namespace vexlin {
namespace {

// Deletions keep Seld, and New Drawing or Open may shorten the drawing under it: a Seld past the
// last index selects nothing, and index 0 is never a shape of the user's.
bool NamesShape(std::int32_t index) { return index > 0 && IsShapeIndex(index); }

}  // namespace

void Form1::mnuEdit_Click() { mnuEdit_EditShape->setEnabled(NamesShape(Seld)); }

// A disabled action swallows its shortcut: once the menu is closed, Ctrl+E reaches the command,
// which makes its own test, as Del does.
void Form1::mnuEdit_Hide() { mnuEdit_EditShape->setEnabled(true); }

void Form1::mnuEdit_Delete_Click() {
    if (!NamesShape(Seld)) return;
    DeleteShape(Seld);
}

void Form1::DeleteShape(std::int32_t Which) {
    if (!NamesShape(Which)) return;
    Shapes.erase(Shapes.begin() + Which);
    // The drag indices may now name another shape or none at all (Del with the button held).
    MovingPoint = false;
    MovingPoint2 = false;
    MovingShape = false;
    RefreshImg();
}

void Form1::mnuEdit_EditShape_Click() {
    if (!NamesShape(Seld)) return;
    frmData dialog(*this);
    platform::RunModal(dialog);
}

}  // namespace vexlin
