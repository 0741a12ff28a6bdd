#include "platform/GameFile.h"

#include "platform/Files.h"
#include "platform/Paths.h"

namespace platform {

// Wine virtualizes nothing: the game reads the file at the path.

std::string GameFileToRead(std::string_view path) {
    return ToHostPath(path);
}

bool GameFileTakesWrites(std::string_view path) {
    return IsWritableFile(ToHostPath(path));
}

bool ReplaceGameFile(std::string_view path, std::string_view bytes) {
    return ReplaceWholeFile(ToHostPath(path), bytes);
}

}  // namespace platform
