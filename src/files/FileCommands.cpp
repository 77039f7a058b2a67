#include "files/FileCommands.h"

#include "editor/Form1.h"

namespace vexlin {

FileCommands::FileCommands(Form1& form) : QObject(&form), form_(form) {}

void FileCommands::mnuFile_New_Click() {}
void FileCommands::mnuFile_Open_Click() {}
void FileCommands::mnuFile_Save_Click() {}
void FileCommands::mnuFile_Quit_Click() {}
void FileCommands::mnuOptions_Load_Click() {}
void FileCommands::mnuOptions_Save_Click() {}

}  // namespace vexlin
