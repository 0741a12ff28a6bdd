#pragma once

#include <string>
#include <string_view>

namespace platform {

// The game's settings file as the game itself reaches it, for a path as the
// player knows it (a Windows path, or a host path starting with "/"). On
// Windows the game runs with file virtualization (VirtualStore.h), and these
// follow it: they read the user's VirtualStore copy when it exists, and a
// write to a file that the user may not write below a virtualized folder makes
// that copy, as the game's own first write would. Elsewhere they are the file
// at the path's host path.

// The host path of the file whose bytes the game reads.
std::string GameFileToRead(std::string_view path);

// Whether a write would be taken (IsWritableFile of the file a write goes to,
// or a copy that a write would make).
bool GameFileTakesWrites(std::string_view path);

// Replaces the game's file with new bytes as ReplaceWholeFile does; where a
// write makes the copy, it is made with these bytes, its folders with it, all
// at once or not at all.
bool ReplaceGameFile(std::string_view path, std::string_view bytes);

}  // namespace platform
