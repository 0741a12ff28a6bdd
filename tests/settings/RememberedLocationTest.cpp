/*
 * For each test, points $XDG_CONFIG_HOME at a temporary folder and afterwards restores the earlier
 * value or unsets it. It also gives the folder and file where the store keeps the program's key
 * and value.
 */
#include "RememberedLocationTest.h"

#include <stdlib.h>

#include <cstdlib>

#include "settings/GameSettings.h"
#include "settings/Registry.h"

const std::string kKey(kRememberedLocationKey);
const std::string kName(kRememberedLocationName);
const std::string kDefault(kDefaultGameSettingsPath);

void RememberedLocationTest::SetUp() {
    if (const char* previous = std::getenv("XDG_CONFIG_HOME")) {
        // The string is copied because a later setenv may invalidate the pointer that getenv
        // returned.
        previous_ = previous;
    }
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", config_.Path().c_str(), 1), 0);
}

void RememberedLocationTest::TearDown() {
    if (previous_) {
        ::setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

std::string RememberedLocationTest::Read() {
    return RegReadString(kKey, kName, kDefault);
}

std::filesystem::path RememberedLocationTest::KeyFolder() const {
    // The store's folder name, then the key's path with each backslash as a folder level.
    return config_.Path() / "kestrune/Software/Trimbelo/Quillon";
}

std::string RememberedLocationTest::ValueFile() const {
    return (KeyFolder() / "BGpath").string();
}
