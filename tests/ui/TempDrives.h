#pragma once

#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "tests/ui/DriveLinks.h"

// The letter that stands for drive C: in these tests. On Linux the drives are
// the test's own Wine prefix; on Windows C: is the machine's own system drive,
// which a test may neither redefine nor write to, so the tests' C: is K:.
#ifdef _WIN32
inline constexpr char kDriveC = 'K';
#else
inline constexpr char kDriveC = 'C';
#endif

// A path or letter written with drive C: (in either case), on the drive that
// stands for it, in the same case. Anything else stays as it is.
std::string OnDriveC(const std::string& path);
std::string OnDriveC(const char* path);
QString OnDriveC(const QString& path);
char OnDriveC(char letter);

// Drives whose roots are folders in a temporary folder, made the platform's
// way (DriveLinks) and gone with the object, as is everything below the
// temporary folder. The working folder is restored when it goes.
class TempDrives {
public:
    TempDrives();
    ~TempDrives();
    TempDrives(const TempDrives&) = delete;
    TempDrives& operator=(const TempDrives&) = delete;

    // The host path of a place below the temporary folder.
    std::filesystem::path Host(const std::string& relative) const;
    // Creates a folder (with its parents), or a file with the content, below
    // the temporary folder and returns its host path.
    std::filesystem::path MakeFolder(const std::string& relative) const;
    std::filesystem::path MakeFile(const std::string& relative,
                                   const std::string& content = "x") const;
    // A folder that listings leave out as hidden: on Linux its name starts
    // with a dot; on Windows it has the hidden attribute as well.
    std::filesystem::path MakeHiddenFolder(const std::string& relative) const;
    // Makes drive letter: (either case) with a host folder as its root. A
    // folder that is not there makes a removable drive without a medium.
    void AddDrive(char letter, const std::filesystem::path& folder);
    // Makes a folder (given with "/") below the root of a drive made here the
    // process's working folder, reached through that drive.
    void EnterFolder(char letter, const std::string& relative) const;

private:
    QTemporaryDir dir_;
    std::filesystem::path savedWorkingFolder_;
    std::map<char, std::filesystem::path> roots_;
    std::unique_ptr<DriveLinks> links_;
};
