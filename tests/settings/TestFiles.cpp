/*
 * Gives tests real files to work on: a fresh folder that deletes itself, binary whole-file writes
 * and reads that throw on failure, a sorted listing of a folder's entries, the path of a fixture
 * file, and the message of a thrown Error. A test typically creates a TempFolder, builds paths
 * inside it with its operator/, passes them to WriteFile and ReadFile, and checks what is left
 * with Names.
 */
#include "TestFiles.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/Error.h"

namespace testing_files {

TempFolder::TempFolder() {
    std::random_device random;
    // create_directory returns false when the name already exists, so a clash just tries another
    // pair of random numbers; after 100 clashes construction throws.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("kestrune-test-" + std::to_string(random()) + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = std::move(candidate);
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

TempFolder::~TempFolder() {
    // Tests take permissions away; give them back so that everything can go.
    std::error_code ignored;
    // Every call takes an error code so the destructor never throws; skipping symlinks keeps the
    // rights of folders they point to unchanged.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    // The iterator visits only what lies below path_, so the root gets its rights back separately.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, std::string_view bytes) {
    // Binary mode keeps "\r\n" bytes unchanged on Windows; trunc drops any earlier, longer
    // content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open and a failed write both leave the stream failed, so one check covers both.
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream content;
    // Copies the whole buffer; an empty file gives an empty string.
    content << in.rdbuf();
    return content.str();
}

// A set keeps the names sorted for comparison; a missing folder makes the iterator throw.
std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string DataFile(std::string_view name) {
    return std::string(KESTRUNE_TEST_DATA) + "/" + std::string(name);
}

// Only Error is caught; any other exception passes on to the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace testing_files
