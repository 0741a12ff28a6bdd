#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <optional>

// Shows a dialog modally, as the program does, and runs a user's steps once
// it is up: shown and the active modal window, as a user first meets it (the
// dialog's own showing may let pending events run before that, as the folder
// chooser's does on Windows while it reads the drives). Returns the dialog's
// result, or nothing when it was still open after the steps (the dialog is
// then closed, so that the test goes on).
inline std::optional<int> RunModal(QDialog& dialog, const std::function<void()>& steps) {
    bool stillOpen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (!dialog.isVisible() || QApplication::activeModalWidget() != &dialog) {
            return;
        }
        poll.stop();
        steps();
        if (dialog.isVisible()) {
            stillOpen = true;
            dialog.done(QDialog::Rejected);
        }
    });
    poll.start();
    const int result = dialog.exec();
    if (stillOpen) {
        return std::nullopt;
    }
    return result;
}
