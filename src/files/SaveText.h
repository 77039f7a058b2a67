#pragma once
// Writing a whole file for the save commands.
#include <sys/types.h>

#include <string>

namespace vexlin {

// Makes text the whole content of the named file. Empty once all of it is on disk, else the
// system's reason. A name that leads to something other than a plain file (a folder, a FIFO, a
// device), or through a link another user made in a shared folder, is left as it is. A file that
// exists keeps who may read and write it: owner, group, mode and access list.
std::string SaveText(const std::string& name, const std::string& text);

// What a save asks of the system. Tests put their own answers in place to stand as another user
// or as a system that refuses a step. A member left null is the system's own; sync, close,
// rename and create answer as fsync(2), close(2), renameat(2) and openat(2) do, both names in
// the one folder, and close must release the descriptor. create makes the new file that
// replaces the old; folderTakesNewFile is given the folder's name as the save reached it.
struct SaveSystem {
    uid_t (*saver)();
    bool (*folderTakesNewFile)(const std::string& folder);
    int (*sync)(int fd) = nullptr;
    int (*close)(int fd) = nullptr;
    int (*rename)(int folder, const char* from, const char* to) = nullptr;
    int (*create)(int folder, const char* name, int flags, mode_t mode) = nullptr;
};
// Installs a replacement (not owned); nullptr restores the system's answers.
void SetSaveSystem(const SaveSystem* replacement);

}  // namespace vexlin
