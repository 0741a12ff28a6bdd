#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// windows.h first: the dialog's header builds on it.
#include <commdlg.h>

#include <QApplication>
#include <QWidget>
#include <array>
#include <string>

#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "ui/FileDialog.h"
#include "ui/Modals.h"

// The system's own file-open dialog, called directly. Qt's would do the same
// through its Windows plugin, but a Qt file dialog reads and writes its
// history in settings that Qt's programs share, and on Windows merely reading
// them makes a key in the user's registry (HKCU\Software\QtProject).

namespace {

// The filter as the system takes it: "description", NUL, "pattern", NUL, NUL.
std::wstring SystemFilter(const QString& filter) {
    std::wstring text = filter.toStdWString();
    for (wchar_t& c : text) {
        c = c == L'|' ? L'\0' : c;
    }
    return text + std::wstring(2, L'\0');
}

// The folder to start in: the initial folder itself, or, as it normally
// names a file, the nearest folder above it that exists.
std::wstring StartFolder(const QString& initialFolder) {
    const auto path = platform::EncodeSystemText(initialFolder.toStdU16String());
    if (!path) {
        return {};
    }
    const std::string folder = platform::NearestExistingFolder(*path);
    return QString::fromStdU16String(platform::DecodeSystemText(folder)).toStdWString();
}

HWND OwnerWindow() {
    const QWidget* active = QApplication::activeWindow();
    return active != nullptr ? reinterpret_cast<HWND>(active->winId()) : nullptr;
}

}  // namespace

std::optional<QString> RunFileOpenDialog(const FileOpenRequest& request, Modals& /*modals*/) {
    const std::wstring filter = SystemFilter(request.filter);
    const std::wstring startFolder = StartFolder(request.initialFolder);
    // The file-name box starts with the file chosen last, if any; the buffer
    // holds the chosen path afterwards.
    std::array<wchar_t, 32768> file{};
    request.fileName.left(static_cast<qsizetype>(file.size()) - 1).toWCharArray(file.data());

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = OwnerWindow();
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = startFolder.empty() ? nullptr : startFolder.c_str();
    // No title of its own: the system's shows. The chosen file need not
    // exist; the working folder stays where it is, the one base of relative
    // paths in the program.
    dialog.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&dialog)) {
        return std::nullopt;
    }
    return QString::fromWCharArray(file.data());
}
