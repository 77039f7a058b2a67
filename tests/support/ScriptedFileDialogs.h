#pragma once
// Open and save dialogs that answer from a script and record every record they were shown.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/FileDialogs.h"

namespace testsupport {

namespace platform = vexlin::platform;

class ScriptedFileDialogs final : public platform::FileDialogs {
public:
    struct Answer {
        std::string path;  // empty: the user cancels
        std::int32_t filterIndex = 1;
        std::uint32_t flagsBack = 0;  // flags the dialog hands back
        static Answer Cancel() { return {}; }
    };
    struct Shown {
        bool save = false;
        platform::FileDialogRecord record;  // as the dialog received it
    };

    ScriptedFileDialogs() { platform::SetFileDialogs(this); }
    ~ScriptedFileDialogs() override { platform::SetFileDialogs(nullptr); }

    std::deque<Answer> answers;  // a dialog without an answer left is cancelled
    std::vector<Shown> shown;

    void Choose(std::string path, std::uint32_t flagsBack = 0) {
        answers.push_back({std::move(path), 1, flagsBack});
    }
    void Cancel() { answers.push_back(Answer::Cancel()); }
    std::vector<std::string> Titles() const {
        std::vector<std::string> out;
        for (const auto& s : shown) out.push_back(s.record.title);
        return out;
    }

    int GetOpenFileName(platform::FileDialogRecord& record) override {
        return Respond(record, false);
    }
    int GetSaveFileName(platform::FileDialogRecord& record) override {
        return Respond(record, true);
    }

private:
    int Respond(platform::FileDialogRecord& record, bool save) {
        shown.push_back({save, record});
        if (answers.empty()) return 0;
        Answer a = answers.front();
        answers.pop_front();
        if (a.path.empty()) return 0;
        return platform::CompleteFileDialog(record, a.path, a.filterIndex, a.flagsBack) ? 1 : 0;
    }
};

}  // namespace testsupport
