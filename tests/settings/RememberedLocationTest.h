#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "TestFiles.h"

// The program's key, value name and default path, as strings.
extern const std::string kKey;
extern const std::string kName;
extern const std::string kDefault;

// The remembered location in a user store of the test's own: $XDG_CONFIG_HOME
// points to a temporary folder while the test runs.
class RememberedLocationTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The remembered path, or the default when there is none.
    static std::string Read();

    // The store's folder, the folder of the program's key, and the file of
    // its value.
    const std::filesystem::path& StoreRoot() const { return config_.Path(); }
    std::filesystem::path KeyFolder() const;
    std::string ValueFile() const;

private:
    const testing_files::TempFolder config_;
    std::optional<std::string> previous_;
};
