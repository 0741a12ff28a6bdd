#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// windows.h first: the shell's header builds on it.
#include <shlobj.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

#include "platform/Files.h"
#include "platform/GameFile.h"
#include "platform/Paths.h"
#include "platform/VirtualStore.h"

namespace platform {
namespace {

std::string KnownFolder(int folder) {
    std::array<char, MAX_PATH> path{};
    if (SHGetFolderPathA(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path.data()) != S_OK) {
        return {};
    }
    return path.data();
}

std::string WindowsFolder() {
    std::array<char, MAX_PATH> path{};
    const UINT length = GetWindowsDirectoryA(path.data(), static_cast<UINT>(path.size()));
    return length > 0 && length < path.size() ? std::string(path.data(), length) : std::string();
}

VirtualizedFolders SystemFolders() {
    return {KnownFolder(CSIDL_LOCAL_APPDATA), KnownFolder(CSIDL_PROGRAM_FILES),
            KnownFolder(CSIDL_PROGRAM_FILESX86), WindowsFolder()};
}

// The full path with the long form of the names that exist ("PROGRA~2" is
// "Program Files (x86)"), which is how the folders are reported.
std::string LongFullPath(std::string_view path) {
    const auto full = FullPathName(path);
    const DWORD needed = GetLongPathNameA(full.c_str(), nullptr, 0);
    if (needed == 0) {
        return full;
    }
    std::string longPath(needed, '\0');
    const DWORD length = GetLongPathNameA(full.c_str(), longPath.data(), needed);
    if (length == 0 || length >= needed) {
        return full;
    }
    longPath.resize(length);
    return longPath;
}

bool IsFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A refusal for lack of rights (the read-only attribute, or no write access)
// is what virtualization answers; a file that is missing, or held by another
// program for a moment, is not.
bool TakesWrites(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return false;
    }
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError() != ERROR_ACCESS_DENIED;
    }
    CloseHandle(file);
    return true;
}

// Where the game reads does not depend on whether the file takes writes, so
// a read does not try to open it for writing.
GameFileChoice Choose(std::string_view path, bool forWriting) {
    const auto full = LongFullPath(path);
    const auto folders = SystemFolders();
    const auto copy = VirtualStoreCopy(full, folders);
    return ChooseGameFile(full, folders, copy && IsFile(*copy), !forWriting || TakesWrites(full));
}

bool WriteAndFlush(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return FlushFileBuffers(file) != FALSE;
}

// A new file with the bytes, its folders made first: written under a
// temporary name beside it and then given its name, so that the game never
// finds half of it.
bool CreateWithBytes(const std::string& path, std::string_view bytes) {
    const std::string folder = path.substr(0, path.find_last_of('\\'));
    const int made = SHCreateDirectoryExA(nullptr, folder.c_str(), nullptr);
    if (made != ERROR_SUCCESS && made != ERROR_ALREADY_EXISTS && made != ERROR_FILE_EXISTS) {
        return false;
    }
    std::array<char, 16> suffix{};
    std::snprintf(suffix.data(), suffix.size(), ".%08x.tmp", std::random_device()());
    const std::string temporary = path + suffix.data();
    const HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool written = WriteAndFlush(file, bytes);
    CloseHandle(file);
    if (written && MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    DeleteFileA(temporary.c_str());
    return false;
}

}  // namespace

std::string GameFileToRead(std::string_view path) {
    return Choose(path, false).read;
}

bool GameFileTakesWrites(std::string_view path) {
    const auto choice = Choose(path, true);
    return choice.writeCreates || IsWritableFile(choice.write);
}

bool ReplaceGameFile(std::string_view path, std::string_view bytes) {
    const auto choice = Choose(path, true);
    return choice.writeCreates ? CreateWithBytes(choice.write, bytes)
                               : ReplaceWholeFile(choice.write, bytes);
}

}  // namespace platform
