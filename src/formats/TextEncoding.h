#pragma once
// The encodings a drawing file may come in: UTF-8, which this program writes, or the Windows-1252
// code page of the files made on western Windows systems.
#include <string>
#include <string_view>

namespace vexlin {

// Well-formed UTF-8 throughout: no overlong form, no surrogate, nothing beyond U+10FFFF and no
// sequence cut short.
bool IsUtf8(std::string_view text);

// Every byte as the Windows-1252 character of that number, in UTF-8. The five bytes the code page
// leaves undefined (81, 8D, 8F, 90, 9D) give the control character of the same number.
std::string Windows1252ToUtf8(std::string_view text);

}  // namespace vexlin
