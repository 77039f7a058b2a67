#pragma once
// What a code pane shows for a code text: the pane keeps lines, not their CR LF ends.
#include <string>

namespace testsupport {

inline std::string AsShown(std::string code) {
    for (std::size_t at = 0; (at = code.find("\r\n", at)) != std::string::npos; ++at)
        code.erase(at, 1);
    return code;
}

}  // namespace testsupport
