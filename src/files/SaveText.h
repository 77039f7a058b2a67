#pragma once
// Writing a whole file for the save commands.
#include <sys/types.h>

#include <string>

namespace vexlin {

// Makes text the whole content of the named file. Empty once all of it is on disk, else the
// system's reason.
std::string SaveText(const std::string& name, const std::string& text);

// What a save asks of the system. Tests put their own answers in place to stand as another user.
struct SaveSystem {
    uid_t (*saver)();
    bool (*folderTakesNewFile)(const std::string& folder);
};
// Installs a replacement (not owned); nullptr restores the system's answers.
void SetSaveSystem(const SaveSystem* replacement);

}  // namespace vexlin
