// The Edit menu: deleting the selected shape and opening the Shape Data dialog.
#include "editor/Form1.h"

namespace vexlin {

void Form1::mnuEdit_Click() {}
void Form1::mnuEdit_Delete_Click() {}
void Form1::DeleteShape(std::int32_t) {}
void Form1::mnuEdit_EditShape_Click() {}

}  // namespace vexlin
