/*
 * Gives the QApplication its title, Czech Qt texts, icon and style, and builds the three windows.
 * The main window is wired to its two dialogs, and all three are published through the
 * program-wide pointers for exactly the ProgramWindows' lifetime.
 */
#include "ui/Startup.h"

#include <QApplication>
#include <QTranslator>

#include "ui/MessageBoxes.h"
#include "ui/Pictures.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

void SetUpApplication() {
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    InstallCzechQtTexts();
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrune"));
    QApplication::setWindowIcon(Pictures::ProgramIcon());
    QApplication::setStyle(QString::fromLatin1(kProgramStyle));
}

void InstallCzechQtTexts() {
    // The static initialiser runs the load once however often this is called. The translator is
    // parented to the application instance, so a QApplication must exist first. A failed load or
    // install is silently ignored.
    static const bool installed = [] {
        auto* czech = new QTranslator(QCoreApplication::instance());
        return czech->load(QStringLiteral(":/translations/qtbase_cs.qm")) &&
               QCoreApplication::installTranslator(czech);
    }();
    static_cast<void>(installed);
}

ProgramWindows::ProgramWindows(Modals& modals)
    : form_(std::make_unique<TForm1>(modals)),
      about_(std::make_unique<TAboutBox>()),
      chooser_(std::make_unique<Tadresar>(modals)) {
    form_->SetDialogs(*about_, *chooser_);
    Form1 = form_.get();
    AboutBox = about_.get();
    adresar = chooser_.get();
}

ProgramWindows::~ProgramWindows() {
    // Cleared in the destructor body, which runs before the members destroy the windows, so no
    // pointer is left naming a freed window.
    adresar = nullptr;
    AboutBox = nullptr;
    Form1 = nullptr;
}
