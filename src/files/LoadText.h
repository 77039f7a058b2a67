#pragma once
// Reading a whole file for the open and load commands.
#include <cstddef>
#include <string>

namespace vexlin {

// Far more than any drawing or colour file holds, and little enough to read into memory.
inline constexpr std::size_t kLargestLoad = std::size_t(256) << 20;

// For a file that fits the limit but not the memory left, in the reading or in what is made of it.
inline constexpr char kNoMemoryToRead[] = "There is not enough memory to read it.";

// All of it or nothing, so that a failed read leaves the drawing and the palette as they are:
// empty once text holds the whole content of the named file, else the reason and text untouched.
// The name must lead to a plain file of at most kLargestLoad bytes, which is checked before the
// file is opened, again once it is open, and as it is read; running out of memory is a reason
// like any other.
std::string LoadText(const std::string& name, std::string& text);

}  // namespace vexlin
