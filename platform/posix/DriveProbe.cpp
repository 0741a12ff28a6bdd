/*
 * Describes a drive letter's host folder for the drive list: its kind from the mount that holds
 * it, and its name from a network source or a volume label. ProbeDrive stats the folder, finds the
 * holding mount in the mount table by its resolved path and hands both to DriveOfMount; GuessDrive
 * looks the mount up by AbsoluteHostPath instead and passes no folder. KindOfMount decides by file
 * system type before asking sysfs about the device, and VolumeLabel tries the folder's label file
 * before udev's by-label links.
 */
#include "platform/posix/DriveProbe.h"

#include <dirent.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <memory>
#include <string_view>

#include "platform/DriveLabel.h"
#include "platform/posix/HostPath.h"

namespace platform {
namespace {

bool IsOneOf(std::string_view type, std::initializer_list<std::string_view> types) {
    for (const auto candidate : types) {
        if (type == candidate) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> FirstLine(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        return std::nullopt;
    }
    std::string line;
    std::getline(file, line);  // an empty file holds an empty line
    // Trailing carriage returns, blanks and tabs are cut, so a label file saved with Windows line
    // ends reads the same; leading ones stay.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.pop_back();
    }
    return line;
}

bool IsRemovableDevice(const std::string& device, const std::string& sysFolder) {
    const std::string folder = sysFolder + "/dev/block/" + device;
    struct stat status {};
    // A partition's flag is kept by the disk that holds it.
    const bool partition = stat((folder + "/partition").c_str(), &status) == 0;
    // An unreadable flag gives nothing, which is not "1", so a device without this sysfs entry
    // counts as fixed.
    return FirstLine(folder + (partition ? "/../removable" : "/removable")) == "1";
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

// udev writes "\x20" for a blank and the like in its link names.
std::string UdevUnescaped(std::string_view name) {
    std::string text;
    for (std::size_t at = 0; at < name.size(); ++at) {
        // An escape needs all four characters: in "My\x20Disk" the "\x20" becomes byte 0x20, a
        // blank, and is skipped by adding 3 here and 1 in the loop; a short or non-hex "\x" stays
        // as written.
        const bool escape = name[at] == '\\' && at + 3 < name.size() && name[at + 1] == 'x' &&
                            HexValue(name[at + 2]) >= 0 && HexValue(name[at + 3]) >= 0;
        if (escape) {
            text.push_back(static_cast<char>(HexValue(name[at + 2]) * 16 + HexValue(name[at + 3])));
            at += 3;
        } else {
            text.push_back(name[at]);
        }
    }
    return text;
}

std::optional<std::string> LabelOfDevice(const std::string& source,
                                         const std::string& byLabelFolder) {
    // Only an absolute source can be a device path to compare with the links.
    if (source.empty() || source.front() != '/') {
        return std::nullopt;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> links(opendir(byLabelFolder.c_str()), closedir);
    if (!links) {
        return std::nullopt;
    }
    const std::string device = RealHostPath(source);
    while (const dirent* link = readdir(links.get())) {
        const std::string name = link->d_name;
        // Both sides go through RealHostPath, so a link matches when it leads to the same path as
        // the source; the first match in listing order wins, and "." and ".." are skipped as the
        // folder itself.
        if (name != "." && name != ".." && RealHostPath(byLabelFolder + '/' + name) == device) {
            return UdevUnescaped(name);
        }
    }
    return std::nullopt;
}

DriveInfo DriveOfMount(char letter, const std::optional<MountEntry>& mount,
                       const std::optional<std::string>& driveFolder) {
    // With no mount the drive is fixed and named only from its ".windows-label" file; a removable
    // drive never gets a name here, whatever its label.
    const DriveKind kind = mount ? KindOfMount(*mount) : DriveKind::Fixed;
    std::optional<std::string> name;
    if (mount && kind == DriveKind::Network) {
        name = NetworkName(*mount);
    } else if (driveFolder && kind != DriveKind::Removable) {
        name =
            mount ? VolumeLabel(*driveFolder, *mount) : FirstLine(*driveFolder + "/.windows-label");
    }
    return {letter, kind, DriveLabelText(kind, name)};
}

}  // namespace

DriveKind KindOfMount(const MountEntry& mount, const std::string& sysFolder) {
    const std::string_view type = mount.fsType;
    if (IsOneOf(type, {"iso9660", "udf"})) {
        return DriveKind::Cd;
    }
    if (IsOneOf(type, {"nfs", "nfs4", "cifs", "smb", "smbfs", "smb3", "sshfs", "fuse.sshfs", "afs",
                       "ncpfs"})) {
        return DriveKind::Network;
    }
    // devtmpfs is the kernel's own tmpfs for /dev: a folder in it (/dev/shm
    // where nothing is mounted there) lies in memory too.
    if (IsOneOf(type, {"tmpfs", "devtmpfs", "ramfs"})) {
        return DriveKind::RamDisk;
    }
    // The sysfs lookup of the device runs only for file systems whose type decided nothing above.
    return IsRemovableDevice(mount.device, sysFolder) ? DriveKind::Removable : DriveKind::Fixed;
}

std::string NetworkName(const MountEntry& mount) {
    std::string name = mount.source;
    if (name.starts_with("//")) {
        for (char& character : name) {
            character = character == '/' ? '\\' : character;
        }
    }
    return name;
}

std::optional<std::string> VolumeLabel(const std::string& driveFolder, const MountEntry& mount,
                                       const std::string& byLabelFolder) {
    if (auto label = FirstLine(driveFolder + "/.windows-label")) {
        return label;
    }
    return LabelOfDevice(mount.source, byLabelFolder);
}

std::optional<DriveInfo> ProbeDrive(const DriveFolder& drive) {
    struct stat status {};
    if (stat(drive.folder.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return DriveInfo{drive.letter, DriveKind::Removable, {}};
        }
        // The folder is there but its mount is gone (a stale share): keep its kind.
        return GuessDrive(drive);
    }
    if (!S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    // The folder is resolved before the mount lookup, while its unresolved path still serves for
    // the label file.
    return DriveOfMount(drive.letter, MountHolding(ReadMountTable(), RealHostPath(drive.folder)),
                        drive.folder);
}

DriveInfo GuessDrive(const DriveFolder& drive) {
    // Without a drive folder DriveOfMount reads no label, so only a network mount gets a name.
    return DriveOfMount(
        drive.letter, MountHolding(ReadMountTable(), AbsoluteHostPath(drive.folder)), std::nullopt);
}

}  // namespace platform
