/*
 * Builds a temporary machine for the tests: drive C: with Games/BG, drive E: with CD1 to CD5, and
 * Games/BG entered as the working folder. File helpers read and write raw bytes on the host, and
 * the remembered ini path goes through the registry functions under one key and name. SmallIni
 * assembles the test ini from fixed lines and three given values.
 */
#include "tests/ui/MainWindowWorld.h"

#include <fstream>
#include <sstream>

#include "settings/Registry.h"

MainWindowWorld::MainWindowWorld() {
    drives.MakeFolder("drive_c/Games/BG");
    for (const char* folder : {"cds/CD1", "cds/CD2", "cds/CD3", "cds/CD4", "cds/CD5"}) {
        drives.MakeFolder(folder);
    }
    drives.AddDrive(kDriveC, drives.Host("drive_c"));
    // E: maps onto the host folder holding the five CD folders.
    drives.AddDrive('e', drives.Host("cds"));
    drives.EnterFolder(kDriveC, "Games/BG");
}

std::filesystem::path MainWindowWorld::HostOnDriveC(const std::string& relative) const {
    return drives.Host("drive_c/" + relative);
}

void MainWindowWorld::WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    // Parent folders are made first so files can be written in folders the world did not create,
    // such as Other.
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps CR LF and every byte; trunc drops any longer earlier content.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string MainWindowWorld::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void MainWindowWorld::Remember(std::string_view path) {
    RegWriteString(kRememberedLocationKey, kRememberedLocationName, path);
}

std::string MainWindowWorld::Remembered() {
    // A marker returned when nothing is remembered, so a comparison with a path fails visibly.
    return RegReadString(kRememberedLocationKey, kRememberedLocationName, "(nothing)");
}

std::string SmallIni(std::string_view nodes, std::string_view cd1, std::string_view pause) {
    // Lines end in CR LF; only the three given texts vary between calls.
    return "[Program Options]\r\n"
           "Path Search Nodes=" +
           std::string(nodes) +
           "\r\n"
           "Tooltips=60\r\n"
           "\r\n"
           "[Game Options]\r\n"
           "Inventory Pause Warning=" +
           std::string(pause) +
           "\r\n"
           "\r\n"
           "[Alias]\r\n"
           "HD0:=C:\\Hry\\Baldurova br\xE1na\\\r\n"
           "CD1:=" +
           std::string(cd1) +
           "\r\n"
           "CD2:=C:\\Hry\\Baldurova br\xE1na\\\xC8\xE1st 2\\\r\n"
           "CD3:=C:\\Hry\\\x81\x83\x88\x90\x98\\\r\n"
           "CD4:=E:\\CD4\\\r\n"
           "CD5:=\r\n";
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // Only the first occurrence is replaced; if `from` is absent the text comes back unchanged.
    const std::size_t at = text.find(from);
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// toStdString gives UTF-8, so Czech letters print readably.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
