#pragma once

#include <filesystem>
#include <memory>

// Drive letters made the platform's own way, each gone again with the object.
// On Linux: the links of a Wine prefix in a scratch folder, $WINEPREFIX
// pointing there meanwhile (and restored afterwards). On Windows: letters of
// the system's own, which every program of the session sees while they last;
// a letter that is already a drive is never redefined.
class DriveLinks {
public:
    explicit DriveLinks(const std::filesystem::path& scratch);
    ~DriveLinks();
    DriveLinks(const DriveLinks&) = delete;
    DriveLinks& operator=(const DriveLinks&) = delete;

    // Makes drive letter: (lower case) with the host folder as its root. A
    // folder that is not there makes a removable drive without a medium.
    // Fails with std::runtime_error when the drive cannot be made.
    void Add(char letter, const std::filesystem::path& folder);

private:
    struct State;
    std::unique_ptr<State> state_;
};
