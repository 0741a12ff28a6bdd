#include <string>

#include "platform/Paths.h"

namespace platform {

std::string NearestExistingFolder(std::string_view path) {
    std::string folder = FullPathName(path);
    while (!folder.empty() && !DirectoryExists(folder)) {
        // Up one name, keeping the separator before it, so that "E:\CD1"
        // becomes "E:\", the drive's root, and never "E:", the working
        // folder on that drive.
        const std::size_t end = folder.find_last_not_of("\\/");
        const std::size_t separator =
            end == std::string::npos ? std::string::npos : folder.find_last_of("\\/", end);
        if (separator == std::string::npos) {
            return {};
        }
        folder.resize(separator + 1);
    }
    return folder;
}

}  // namespace platform
