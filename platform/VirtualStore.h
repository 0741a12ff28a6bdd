#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// UAC file virtualization, as Windows applies it to an old 32-bit program
// without a manifest, such as the game: below the Program Files folders and
// the Windows folder, the program's reads and writes of a file go to the
// user's own copy under %LOCALAPPDATA%\VirtualStore when there is one, and its
// first write to a file that it may not write makes that copy from the file's
// bytes. This program, 64-bit, is never virtualized, so it follows the game by
// these rules itself. They are pure functions of what the system reports.

// The folders that decide it, as full Windows paths; an empty one is unknown.
struct VirtualizedFolders {
    std::string localAppData;
    std::string programFiles;
    std::string programFilesX86;
    std::string windows;
};

// The user's copy of a file below one of the virtualized folders: for
// "C:\Program Files (x86)\BG\Baldur.ini" it is
// "<localAppData>\VirtualStore\Program Files (x86)\BG\Baldur.ini". Nothing
// for a file anywhere else, or when the local application data folder is not
// known. The path is a full path; letter case does not matter.
std::optional<std::string> VirtualStoreCopy(std::string_view fullPath,
                                            const VirtualizedFolders& folders);

// The files that the game reads and writes for a path.
struct GameFileChoice {
    std::string read;
    std::string write;
    // The write makes `write` anew, from the bytes of `read`.
    bool writeCreates = false;

    friend bool operator==(const GameFileChoice&, const GameFileChoice&) = default;
};

// The user's copy when it exists; else the file itself, which is also where
// a write goes when the file may be written; else, for a file whose write is
// refused for lack of rights, a write makes the copy. Outside the virtualized
// folders always the file itself.
GameFileChoice ChooseGameFile(std::string_view fullPath, const VirtualizedFolders& folders,
                              bool copyExists, bool fileTakesWrites);

}  // namespace platform
