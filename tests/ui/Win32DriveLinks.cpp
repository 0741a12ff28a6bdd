#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#include <winioctl.h>
// After the Windows headers, which it needs.
#include <ddk/mountmgr.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ui/DriveLinks.h"

namespace {

std::runtime_error Failure(const std::string& what, char letter) {
    return std::runtime_error(what + " drive " + letter + ": (error " +
                              std::to_string(GetLastError()) + ")");
}

bool IsDrive(char letter) {
    return (GetLogicalDrives() & (1u << (letter - 'a'))) != 0;
}

bool UnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// One drive made here, removed when the object goes.
class Drive {
public:
    Drive() = default;
    virtual ~Drive() = default;
    Drive(const Drive&) = delete;
    Drive& operator=(const Drive&) = delete;
};

// Windows: DefineDosDevice, for this session until it is removed (or the user
// logs off, should the test die first). Only the definition made here is ever
// removed.
class DosDevice final : public Drive {
public:
    DosDevice(char letter, std::wstring target)
        : device_{static_cast<wchar_t>(letter), L':'}, target_(std::move(target)) {
        if (!DefineDosDeviceW(0, device_.c_str(), target_.c_str())) {
            throw Failure("cannot define", letter);
        }
    }
    ~DosDevice() override {
        DefineDosDeviceW(DDD_REMOVE_DEFINITION | DDD_EXACT_MATCH_ON_REMOVE, device_.c_str(),
                         target_.c_str());
    }

private:
    std::wstring device_;
    std::wstring target_;
};

// Wine: its file functions take drives from the links of the prefix's
// dosdevices/ folder alone, and its DefineDosDevice makes no such link, only
// an object its file functions never look at. Wine's mount manager makes the
// link, with the drive's kind, as winecfg does, and removes it again.
class WineDrive final : public Drive {
public:
    WineDrive(char letter, const std::wstring& folder, bool present)
        : manager_(CreateFileW(MOUNTMGR_DOS_DEVICE_NAME, GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                               nullptr)),
          letter_(letter) {
        if (manager_ == INVALID_HANDLE_VALUE) {
            throw Failure("no mount manager for", letter);
        }
        const std::string unixFolder = UnixPath(folder);
        if (unixFolder.empty() || !Define(present ? DRIVE_FIXED : DRIVE_REMOVABLE, unixFolder)) {
            CloseHandle(manager_);
            throw Failure("cannot define", letter);
        }
    }
    ~WineDrive() override {
        Define(DRIVE_NO_ROOT_DIR, {});
        CloseHandle(manager_);
    }

private:
    // Wine 8's request; the MinGW-w64 header has an older, shorter one.
    struct UnixDrive {
        ULONG size;
        ULONG type;
        ULONG fs_type;
        DWORD serial;
        ULONGLONG unix_dev;
        WCHAR letter;
        USHORT mount_point_offset;
        USHORT device_offset;
        USHORT label_offset;
    };

    static std::string UnixPath(const std::wstring& folder) {
        using ToUnix = char*(CDECL*)(LPCWSTR);
        const auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
        char* name = toUnix != nullptr ? toUnix(folder.c_str()) : nullptr;
        if (name == nullptr) {
            return {};
        }
        std::string path(name);
        HeapFree(GetProcessHeap(), 0, name);
        return path;
    }

    // The drive of that type whose root is the Unix folder; DRIVE_NO_ROOT_DIR
    // removes it.
    bool Define(ULONG type, const std::string& unixFolder) {
        std::vector<char> request(sizeof(UnixDrive) + unixFolder.size() + 1, '\0');
        UnixDrive drive{};
        drive.size = static_cast<ULONG>(request.size());
        drive.type = type;
        drive.letter = static_cast<WCHAR>(letter_);
        if (!unixFolder.empty()) {
            drive.mount_point_offset = sizeof(UnixDrive);
            unixFolder.copy(request.data() + sizeof(UnixDrive), unixFolder.size());
        }
        std::memcpy(request.data(), &drive, sizeof drive);
        DWORD returned = 0;
        return DeviceIoControl(manager_, IOCTL_MOUNTMGR_DEFINE_UNIX_DRIVE, request.data(),
                               drive.size, nullptr, 0, &returned, nullptr) != FALSE;
    }

    HANDLE manager_;
    char letter_;
};

}  // namespace

struct DriveLinks::State {
    std::vector<std::unique_ptr<Drive>> drives;
};

DriveLinks::DriveLinks(const std::filesystem::path&) : state_(std::make_unique<State>()) {}

DriveLinks::~DriveLinks() = default;

void DriveLinks::Add(char letter, const std::filesystem::path& folder) {
    if (IsDrive(letter)) {
        throw std::runtime_error(std::string("drive ") + letter +
                                 ": is there already; the tests never redefine a drive");
    }
    std::filesystem::path target = folder;
    const std::wstring windowsFolder = target.make_preferred().wstring();
    if (UnderWine()) {
        state_->drives.push_back(
            std::make_unique<WineDrive>(letter, windowsFolder, std::filesystem::exists(folder)));
    } else {
        state_->drives.push_back(std::make_unique<DosDevice>(letter, windowsFolder));
    }
    if (!IsDrive(letter)) {
        throw Failure("the system does not show", letter);
    }
}
