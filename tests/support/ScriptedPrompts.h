/*
 * Stands in for the user: a test queues replies, runs code that prompts, then reads the log. Both
 * calls log before taking the front reply, so a prompt that finds its queue empty is still
 * recorded. The two reply queues are separate, but the shared log keeps the order across both
 * kinds.
 */
#pragma once
// A message box and input box that answer from a script and record what was asked.
#include <deque>
#include <string>
#include <vector>

#include "platform/Prompts.h"

namespace testsupport {

namespace platform = vexlin::platform;

class ScriptedPrompts final : public platform::Prompts {
public:
    struct Asked {
        std::string kind;  // "MsgBox" or "InputBox"
        std::string text, title;
        platform::MsgButtons buttons = platform::MsgButtons::OkOnly;
        platform::MsgIcon icon = platform::MsgIcon::Information;
        platform::MsgAnswer defaultButton = platform::MsgAnswer::Ok;
    };

    ScriptedPrompts() { platform::SetPrompts(this); }
    // Registers null, not the previous object, so lifetimes of two instances must not overlap.
    ~ScriptedPrompts() override { platform::SetPrompts(nullptr); }

    std::deque<platform::MsgAnswer> answers;  // for MsgBox; Cancel (or No) when empty
    std::deque<std::string> inputs;           // for InputBox; "" (cancel) when empty
    std::vector<Asked> asked;

    platform::MsgAnswer MsgBox(const std::string& text, const std::string& title,
                               platform::MsgButtons buttons, platform::MsgIcon icon,
                               platform::MsgAnswer defaultButton) override {
        asked.push_back({"MsgBox", text, title, buttons, icon, defaultButton});
        // The fallback depends on the button set; defaultButton is only logged. YesNo with No left
        // unscripted still gives No.
        if (answers.empty()) {
            return buttons == platform::MsgButtons::OkOnly  ? platform::MsgAnswer::Ok
                   : buttons == platform::MsgButtons::YesNo ? platform::MsgAnswer::No
                                                            : platform::MsgAnswer::Cancel;
        }
        auto a = answers.front();
        answers.pop_front();
        return a;
    }

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string&) override {
        // The unnamed third argument is not logged, and the button and icon fields keep their
        // initial values.
        asked.push_back({"InputBox", prompt, title});
        if (inputs.empty()) return {};
        auto s = inputs.front();
        inputs.pop_front();
        return s;
    }
};

}  // namespace testsupport
