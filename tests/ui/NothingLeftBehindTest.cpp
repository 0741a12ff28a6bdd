// A run through every window and dialog of the program, with the real
// dialogs, leaves nothing in the user's home and configuration folders but the
// remembered location of Baldur.ini.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "tests/ui/MainWindowWorld.h"
#include "tests/ui/QtFileDialog.h"
#include "tests/ui/WhenShown.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/widgets/GlyphButton.h"
#include "ui/widgets/StaticText.h"

namespace {

// $HOME in a temporary folder while the object lives.
class TempHome {
public:
    TempHome() : saved_(qgetenv("HOME")) { qputenv("HOME", dir_.path().toLocal8Bit()); }
    ~TempHome() { qputenv("HOME", saved_); }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray saved_;
};

// Every file and folder below a folder, hidden ones included, by its path
// below the folder, with a prefix that tells the folders apart.
std::set<std::string> Entries(const std::string& prefix, const QString& folder) {
    std::set<std::string> entries;
    QDirIterator each(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (each.hasNext()) {
        entries.insert(prefix + QDir(folder).relativeFilePath(each.next()).toStdString());
    }
    return entries;
}

bool IsBox(QWidget& window, const char* title) {
    return IsA<QMessageBox>(window) && window.windowTitle() == QLatin1String(title);
}

// The box's default button for the error, its escape button (No) for the
// question.
void Answer(QWidget& window, bool yes) {
    auto& box = static_cast<QMessageBox&>(window);
    (yes ? box.defaultButton() : box.escapeButton())->click();
}

// On Windows the remembered location and Qt's settings live in the registry,
// which the end-to-end test under Wine looks at.
TEST(NothingLeftBehind, ARunThroughEveryDialogKeepsOnlyTheRememberedLocation) {
    SKIP_WITHOUT_QT_FILE_DIALOG();
    MainWindowWorld world;
    world.WriteIni(SmallIni("50000"));
    const TempHome home;
    // The world's own user store.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Should Qt keep settings of its own, they land in these folders, even if
    // an earlier test of this process has fixed where Qt keeps them.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, config);
    }
    std::set<std::string> before = Entries("~/", home.Path());
    before.merge(Entries("config/", config));

    QtModals modals;
    {
        const ProgramWindows windows(modals);
        windows.Main().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));

        Form1->Edit1->setText(QString::fromUtf8(MainWindowWorld::kIniPath.data()));
        const WhenShown choose(IsA<QFileDialog>, [](QWidget& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(QStringLiteral("Baldur.ini"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        EXPECT_TRUE(choose.happened());
        EXPECT_EQ(Form1->ST1->text(), "50000");

        const WhenShown pick(IsA<Tadresar>, [](QWidget& chooser) {
            static_cast<Tadresar&>(chooser).Button1->click();
        });
        QTest::mouseClick(Form1->Button3, Qt::LeftButton);
        EXPECT_TRUE(pick.happened());

        Form1->Edit1->setText(QStringLiteral("C:\\Games\\BG\\Chybí.ini"));
        const WhenShown error([](QWidget& box) { return IsBox(box, "Error"); },
                              [](QWidget& box) { Answer(box, true); });
        const WhenShown question([](QWidget& box) { return IsBox(box, "Confirm"); },
                                 [](QWidget& box) { Answer(box, false); });
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        EXPECT_TRUE(error.happened());
        EXPECT_TRUE(question.happened());

        const WhenShown about(IsA<TAboutBox>, [](QWidget& box) {
            QTest::mouseClick(static_cast<TAboutBox&>(box).TransparentButton1, Qt::LeftButton);
        });
        Form1->close();
        EXPECT_TRUE(about.happened());
    }

    std::set<std::string> after = Entries("~/", home.Path());
    after.merge(Entries("config/", config));
    std::set<std::string> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::inserter(added, added.end()));
    const std::set<std::string> remembered = {
        "config/kestrune",
        "config/kestrune/Software",
        "config/kestrune/Software/Trimbelo",
        "config/kestrune/Software/Trimbelo/Quillon",
        "config/kestrune/Software/Trimbelo/Quillon/BGpath",
    };
    EXPECT_EQ(added, remembered);
}

}  // namespace
