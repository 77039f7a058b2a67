#pragma once
// Hands a web address to the desktop, which opens it in the user's browser.
#include <string>

namespace vexlin::platform {

class Shell {
public:
    virtual ~Shell() = default;
    // Returns at once; whether the desktop managed to open it is not reported.
    virtual void OpenAddress(const std::string& address) = 0;
};

Shell& CurrentShell();
void SetShell(Shell* replacement);  // not owned; nullptr restores the desktop

}  // namespace vexlin::platform
