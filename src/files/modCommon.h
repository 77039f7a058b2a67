#pragma once
// Every file dialog of the program goes through GetFileName and its one kept dialog object.
#include <string>

namespace vexlin {

class clsCommonDialog;

// The chosen full path, or "" when no file was chosen. filter is "desc|pattern|desc|pattern".
std::string GetFileName(const std::string& defaultExt, const std::string& title,
                        const std::string& filter, const std::string& initDir, bool IsOpen);

// The kept object: none until the first GetFileName, then the same one to the end of the run.
clsCommonDialog* CommonDialogObject();

}  // namespace vexlin
