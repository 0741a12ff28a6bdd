#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The names of the folders directly inside a folder given as a Windows path,
// in system text, as the folder tree lists them: folders only, without names
// that begin with a full stop, without entries the system marks hidden or
// system and without names no Windows path can hold, in name order ignoring
// letter case. An unreadable or missing folder has none.
std::vector<std::string> ListSubfolders(std::string_view windowsPath);

// Whether ListSubfolders would list any folder.
bool HasSubfolders(std::string_view windowsPath);

// The order of sibling folders: by name ignoring letter case, names that
// differ only in case (possible on Linux) by their bytes.
bool FolderNameBefore(std::string_view a, std::string_view b);

// Whether a name can stand in a Windows path as it is. Elsewhere a folder may
// be called "a:b", "why?" or "end." as well; a Windows path would name another
// folder or none ("end." is "end" there).
bool IsWindowsName(std::string_view name);

}  // namespace platform
