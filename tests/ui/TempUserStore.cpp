/*
 * Points XDG_CONFIG_HOME at a fresh temporary folder for the object's lifetime. The earlier value
 * is kept in State, so the destructor can restore it, or unset the variable if it was not set
 * before.
 */
#include "tests/ui/TempUserStore.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>
#include <filesystem>
#include <fstream>
#include <optional>

struct TempUserStore::State {
    QTemporaryDir dir;
    std::optional<QByteArray> saved;
};

TempUserStore::TempUserStore() : state_(std::make_unique<State>()) {
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        state_->saved = qgetenv("XDG_CONFIG_HOME");
    }
    qputenv("XDG_CONFIG_HOME", state_->dir.path().toLocal8Bit());
}

TempUserStore::~TempUserStore() {
    if (state_->saved) {
        qputenv("XDG_CONFIG_HOME", *state_->saved);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

void TempUserStore::RefuseNewKeys() {
    // The store's own folder is a file now.
    const std::filesystem::path root = state_->dir.path().toStdString() + "/kestrune";
    // remove_all first, because an ofstream cannot open a path that is a directory; the file then
    // takes the folder's place, so nothing can be created below it.
    std::filesystem::remove_all(root);
    std::ofstream(root) << "not a folder";
}
