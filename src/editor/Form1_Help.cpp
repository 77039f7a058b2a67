// The Help menu: the About box and the online guide.
#include "editor/Form1.h"

namespace vexlin {

void Form1::mnuHelp_About_Click() {}
void Form1::mnuHelp_Guide_Click() {}

}  // namespace vexlin
