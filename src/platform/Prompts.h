#pragma once
// The message box and the one-line input box. The program asks through CurrentPrompts(); tests
// put a scripted double in its place so that nothing ever blocks on a modal window.
#include <string>

namespace vexlin::platform {

enum class MsgButtons { OkOnly, YesNo, YesNoCancel };
enum class MsgIcon { Warning, Critical, Information };
enum class MsgAnswer { Ok, Yes, No, Cancel };

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual MsgAnswer MsgBox(const std::string& text, const std::string& title, MsgButtons buttons,
                             MsgIcon icon, MsgAnswer defaultButton) = 0;
    // The typed text, or the empty text on cancel.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
};

Prompts& CurrentPrompts();
// Installs a replacement (not owned); nullptr restores the real boxes.
void SetPrompts(Prompts* replacement);

}  // namespace vexlin::platform
