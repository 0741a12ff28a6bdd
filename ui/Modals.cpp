/*
 * Runs each modal operation by building its box or dialog and blocking in exec() until it closes.
 * FileOpenDialog asks whatever Modals it is given for the file, so any Modals can answer it.
 */
#include "ui/Modals.h"

#include <QDialog>
#include <QMessageBox>

#include "ui/FileDialog.h"
#include "ui/MessageBoxes.h"

void QtModals::ShowError(const QString& message) {
    MakeErrorBox(message)->exec();
}

bool QtModals::Confirm(const QString& message) {
    auto box = MakeConfirmBox(message);
    box->exec();
    return box->buttonRole(box->clickedButton()) == QMessageBox::YesRole;
}

void QtModals::ShowApplicationError(const QString& message) {
    MakeApplicationErrorBox(message)->exec();
}

std::optional<QString> QtModals::OpenFile(const FileOpenRequest& request) {
    return RunFileOpenDialog(request, *this);
}

void QtModals::ShowModal(QDialog& window) {
    window.exec();
}

bool FileOpenDialog::Execute(Modals& modals) {
    const std::optional<QString> chosen = modals.OpenFile({InitialDir, Filter, FileName});
    if (!chosen) {
        return false;
    }
    // On cancel FileName keeps its old value; a chosen name replaces it and is offered again on
    // the next Execute.
    FileName = *chosen;
    return true;
}
