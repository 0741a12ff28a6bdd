#include <QByteArray>
#include <QtGlobal>
#include <optional>

#include "tests/ui/DriveLinks.h"

// A drive of a Wine prefix is a link in its dosdevices/ folder; the platform
// layer reads the prefix afresh on every call.
struct DriveLinks::State {
    std::filesystem::path dosdevices;
    std::optional<QByteArray> savedPrefix;
};

DriveLinks::DriveLinks(const std::filesystem::path& scratch) : state_(std::make_unique<State>()) {
    if (qEnvironmentVariableIsSet("WINEPREFIX")) {
        state_->savedPrefix = qgetenv("WINEPREFIX");
    }
    const std::filesystem::path prefix = scratch / "prefix";
    state_->dosdevices = prefix / "dosdevices";
    std::filesystem::create_directories(state_->dosdevices);
    qputenv("WINEPREFIX", QByteArray::fromStdString(prefix.string()));
}

DriveLinks::~DriveLinks() {
    if (state_->savedPrefix) {
        qputenv("WINEPREFIX", *state_->savedPrefix);
    } else {
        qunsetenv("WINEPREFIX");
    }
}

void DriveLinks::Add(char letter, const std::filesystem::path& folder) {
    std::filesystem::create_directory_symlink(folder,
                                              state_->dosdevices / (std::string{letter} + ":"));
}
