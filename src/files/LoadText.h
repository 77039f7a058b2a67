#pragma once
// Reading a whole file for the open and load commands.
#include <string>

namespace vexlin {

// All of it or nothing, so that a failed read leaves the drawing and the palette as they are:
// empty once text holds the whole content of the named file, else the system's reason and text
// untouched.
std::string LoadText(const std::string& name, std::string& text);

}  // namespace vexlin
