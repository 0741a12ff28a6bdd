#pragma once

#include <QString>
#include <optional>

class Modals;
struct FileOpenRequest;

// Shows the program's file-open dialog for the request and returns the full
// path of the chosen file in Windows form, or nothing when the user cancelled.
// Tells the user through `modals` why a file cannot be chosen.
//
// On Windows it is the system's own dialog (FileDialogWindows.cpp), which
// leaves no settings behind. Elsewhere it is Qt's (FileDialog.cpp), made to
// feel like the game's drives: its side bar lists the drives by their letters,
// it starts in the folder of the initial path translated to the host, and a
// file that lies on no drive (and so has no Windows form) cannot be chosen. It
// is one dialog, kept for the whole run, since a Qt file dialog that is
// destroyed writes its history into settings shared by Qt's programs.
std::optional<QString> RunFileOpenDialog(const FileOpenRequest& request, Modals& modals);
