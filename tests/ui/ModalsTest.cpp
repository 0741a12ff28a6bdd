/*
 * Tests the file-open dialog at two levels. FileOpenDialog is checked against FakeModals, which
 * records each open request and returns a set answer. RunFileOpenDialog is checked with Qt's own
 * dialog inside a temporary Wine prefix whose e: drive is a temporary folder. Each real-dialog
 * test starts a poll before the blocking call; once the dialog is the visible active modal widget,
 * the poll records its folder, filters and name box and then runs the test's answer. Results are
 * Windows-form paths with drive letters, mapped from host folders through the prefix's dosdevices
 * links.
 */
#include "ui/Modals.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>

#include "tests/ui/FakeModals.h"
#include "tests/ui/QtFileDialog.h"
#include "tests/ui/TempDrives.h"
#include "tests/ui/WhenShown.h"
#include "tests/ui/WindowManager.h"
#include "ui/FileDialog.h"

namespace {

// A description and a pattern split by '|'; the real dialog shows it as "description (pattern)".
const QString kFilter = QStringLiteral("Baldur's Gate INI|Baldur.ini");

TEST(FileOpenDialog, KeepsTheLastChosenFileForTheNextShowing) {
    FakeModals modals;
    // InitialDir holds a file path here; the first request passes it on unchanged as its initial
    // folder.
    FileOpenDialog OP;
    OP.Filter = kFilter;
    OP.InitialDir = QStringLiteral("C:\\Program Files\\Baldur's Gate\\Baldur.ini");

    modals.openFileAnswer = QStringLiteral("E:\\Hry\\BG\\Baldur.ini");
    EXPECT_TRUE(OP.Execute(modals));
    EXPECT_EQ(OP.FileName, QStringLiteral("E:\\Hry\\BG\\Baldur.ini"));

    // With no answer set, Execute reports a cancel: it returns false and leaves FileName as it
    // was.
    modals.openFileAnswer.reset();
    OP.InitialDir = QStringLiteral("D:\\Jinde");
    EXPECT_FALSE(OP.Execute(modals));
    EXPECT_EQ(OP.FileName, QStringLiteral("E:\\Hry\\BG\\Baldur.ini")) << "a cancel keeps it";

    ASSERT_EQ(modals.openFileRequests.size(), 2U);
    EXPECT_EQ(modals.openFileRequests[0].initialFolder,
              QStringLiteral("C:\\Program Files\\Baldur's Gate\\Baldur.ini"));
    EXPECT_EQ(modals.openFileRequests[0].filter, kFilter);
    EXPECT_EQ(modals.openFileRequests[0].fileName, QString());
    EXPECT_EQ(modals.openFileRequests[1].initialFolder, QStringLiteral("D:\\Jinde"));
    // The second request carries the file chosen before, which is what the real dialog puts in its
    // name box.
    EXPECT_EQ(modals.openFileRequests[1].fileName, QStringLiteral("E:\\Hry\\BG\\Baldur.ini"));
}

// A Wine prefix whose drive e: is a temporary folder holding "Hry\Baldur.ini".
class FileDialogTest : public testing::Test {
protected:
    void SetUp() override {
        // Skipping from SetUp also skips the test body.
        SKIP_WITHOUT_QT_FILE_DIALOG();
        ASSERT_TRUE(prefix.isValid() && drive.isValid());
        // hadPrefix tells an unset variable from an empty one, so TearDown can unset it instead of
        // leaving it empty.
        savedPrefix = qgetenv("WINEPREFIX");
        hadPrefix = qEnvironmentVariableIsSet("WINEPREFIX");
        qputenv("WINEPREFIX", prefix.path().toLocal8Bit());
        // The prefix's drives are links in dosdevices/ named by letter and colon; e: points at the
        // drive folder.
        std::filesystem::create_directory(prefix.path().toStdString() + "/dosdevices");
        std::filesystem::create_directory_symlink(drive.path().toStdString(),
                                                  prefix.path().toStdString() + "/dosdevices/e:");
        ASSERT_TRUE(QDir(drive.path()).mkpath(QStringLiteral("Hry")));
        QFile ini(drive.filePath(QStringLiteral("Hry/Baldur.ini")));
        // An empty file is enough, because the tests only need Hry/Baldur.ini to exist.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    }
    void TearDown() override {
        if (hadPrefix) {
            qputenv("WINEPREFIX", savedPrefix);
        } else {
            qunsetenv("WINEPREFIX");
        }
    }

    // Shows the real dialog for the request; `answer` works it once it is up.
    // The dialog speaks through `modals`, through real message boxes if none.
    std::optional<QString> Open(const FileOpenRequest& request,
                                std::function<void(QFileDialog&)> answer,
                                Modals* modals = nullptr) {
        // Owns the poll's timers, so any that are still pending stop when Open returns.
        QObject context;
        // Captures by reference, itself included, and reschedules itself every 10 ms until the
        // dialog is up; context keeps any timer from outliving poll.
        std::function<void()> poll = [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                QTimer::singleShot(10, &context, poll);
                return;
            }
            // Canonical, so it compares equal to HryFolder whatever link led there.
            shownFolder = QDir(dialog->directory()).canonicalPath();
            shownFilters = dialog->nameFilters();
            // "fileNameEdit" is the object name of the name box in Qt's own dialog; if the box is
            // not found, shownName stays empty.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                shownName = name->text();
            }
            answer(*dialog);
        };
        QTimer::singleShot(0, &context, poll);
        QtModals boxes;
        // Runs the dialog modally; the poll's first timer fires inside its loop.
        return RunFileOpenDialog(request, modals != nullptr ? *modals : boxes);
    }

    QString HryFolder() const {
        // Canonical form of the host folder, in the same form as shownFolder is recorded.
        return QDir(drive.filePath(QStringLiteral("Hry"))).canonicalPath();
    }

    QTemporaryDir prefix;
    QTemporaryDir drive;
    QByteArray savedPrefix;
    bool hadPrefix = false;
    QString shownFolder;
    QStringList shownFilters;
    QString shownName;
};

// Typing into the name box and pressing Return accepts the dialog the way a user does.
void TypeAndConfirm(QFileDialog& dialog, const QString& name) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The host folder maps back through the e: link to E:\Hry, and the typed name is joined to it.
TEST_F(FileDialogTest, StartsInTheFolderOfTheGivenFileAndGivesTheChosenPathInWindowsForm) {
    const auto chosen = Open({QStringLiteral("E:\\Hry\\Baldur.ini"), kFilter, QString()},
                             [](QFileDialog& dialog) { TypeAndConfirm(dialog, "Nový.ini"); });
    EXPECT_EQ(shownFolder, HryFolder());
    EXPECT_EQ(shownFilters, QStringList({"Baldur's Gate INI (Baldur.ini)"}));
    EXPECT_EQ(shownName, QString());
    // The file need not exist.
    EXPECT_EQ(chosen, std::optional<QString>(QStringLiteral("E:\\Hry\\Nový.ini")));
}

TEST_F(FileDialogTest, TheFileNameBoxHoldsTheLastChosenFile) {
    // Lower-case "e:\hry\baldur.ini" still opens in Hry and fills the name box with "Baldur.ini".
    // The chosen path comes back in the case the files have on disk.
    const auto chosen =
        Open({QStringLiteral("E:\\"), kFilter, QStringLiteral("e:\\hry\\baldur.ini")},
             [](QFileDialog& dialog) {
                 auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
                 // Return on the name box as it was filled accepts the file shown.
                 QTest::keyClick(edit, Qt::Key_Return);
             });
    EXPECT_EQ(shownFolder, HryFolder());
    EXPECT_EQ(shownName, QStringLiteral("Baldur.ini"));
    EXPECT_EQ(chosen, std::optional<QString>(QStringLiteral("E:\\Hry\\Baldur.ini")));
}

TEST_F(FileDialogTest, StartsInTheNearestFolderThatExists) {
    // "E:\Hry\Chybí\Baldur.ini" falls back one level to Hry, "e:\hry\" is that folder itself, and
    // "E:\Chybí\Baldur.ini" falls back to the root of E:, the drive folder.
    const struct {
        const char* initialFolder;
        QString shown;
    } cases[] = {
        {"E:\\Hry\\Chybí\\Baldur.ini", HryFolder()},
        {"e:\\hry\\", HryFolder()},
        {"E:\\Chybí\\Baldur.ini", QDir(drive.path()).canonicalPath()},
    };
    for (const auto& start : cases) {
        // Each case is rejected at once, because only the starting folder is checked.
        Open({QString::fromUtf8(start.initialFolder), kFilter, QString()},
             [](QFileDialog& dialog) { dialog.reject(); });
        EXPECT_EQ(shownFolder, start.shown) << start.initialFolder;
    }
}

TEST_F(FileDialogTest, AFileOnNoDriveIsRefusedAndTheDialogStaysOpen) {
    QTemporaryDir elsewhere;
    FakeModals modals;
    bool stillOpen = false;
    const auto chosen = Open(
        {QStringLiteral("E:\\Hry"), kFilter, QString()},
        [&](QFileDialog& dialog) {
            // The temporary folder lies outside every drive of the prefix, so the chosen file has
            // no drive letter.
            dialog.setDirectory(elsewhere.path());
            TypeAndConfirm(dialog, "Baldur.ini");
            // Read before reject: the dialog must still be up after the refused choice.
            stillOpen = dialog.isVisible();
            dialog.reject();
        },
        &modals);
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_TRUE(stillOpen);
    const QStringList errors = modals.Texts(FakeModals::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    // The error gives the host path after "\r\n". FakeModals records it instead of showing a box.
    EXPECT_EQ(errors.front(),
              QStringLiteral("Soubor neleží na žádné jednotce, na které ho hra najde:\r\n") +
                  QDir(elsewhere.path()).filePath(QStringLiteral("Baldur.ini")));
}

// Qt shows the completions of a name only to a window that has the focus,
// which takes a window manager.
class FileDialogUnderWindowManager : public FileDialogTest {};

TEST_F(FileDialogUnderWindowManager, ChoosingWhileTheNameIsCompletedLeavesNoListOnScreen) {
    // UnderAWindowManager decides this at run time, so the test skips instead of failing.
    if (!UnderAWindowManager()) {
        GTEST_SKIP() << "needs a window manager";
    }
    QLineEdit* name = nullptr;
    const auto chosen =
        Open({QStringLiteral("E:\\Hry\\Baldur.ini"), kFilter, QString()}, [&](QFileDialog& dialog) {
            name = dialog.findChild<QLineEdit*>("fileNameEdit");
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("Baldur.ini"));
            // Waits until the completer's list is on screen, so that the Return below meets it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return name->completer()->popup()->isVisible(); }));
            // As the system delivers the key: to the list, which has it.
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        });
    EXPECT_EQ(chosen, std::optional<QString>(QStringLiteral("E:\\Hry\\Baldur.ini")));
    ASSERT_NE(name, nullptr);
    // Gives a list that was left behind time to show before the check.
    QTest::qWait(300);
    EXPECT_FALSE(name->completer()->popup()->isVisible());
}

TEST_F(FileDialogTest, CancelGivesNothing) {
    const auto chosen = Open({QStringLiteral("E:\\Hry"), kFilter, QString()},
                             [](QFileDialog& dialog) { dialog.reject(); });
    // The dialog opened in Hry even though it was then cancelled.
    EXPECT_EQ(shownFolder, HryFolder());
    EXPECT_EQ(chosen, std::nullopt);
}

// The side bar holds the drives of the prefix that can be opened, each by its
// letter: c: and e:, not f:, whose folder is missing like the disc of an empty
// drive.
TEST(FileDialogSideBar, ListsTheDrivesByTheirLetters) {
    SKIP_WITHOUT_QT_FILE_DIALOG();
    TempDrives drives;
    drives.MakeFolder("drive_c/Games");
    drives.MakeFolder("cds/CD1");
    drives.AddDrive('c', drives.Host("drive_c"));
    drives.AddDrive('e', drives.Host("cds"));
    // A host folder that is missing acts like a drive without a medium, so f: must not appear.
    drives.AddDrive('f', drives.Host("missing"));
    FakeModals modals;
    QStringList names;
    QStringList tips;
    QStringList namesLater;
    QString folderOfE;
    // WhenShown runs the steps once a QFileDialog shows; look.happened() tells whether it did.
    const WhenShown look(IsA<QFileDialog>, [&](QWidget& window) {
        auto& dialog = static_cast<QFileDialog&>(window);
        // "sidebar" is the object name of the side bar in Qt's own dialog.
        auto* sideBar = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
        const QAbstractItemModel& entries = *sideBar->model();
        // Reads one role from column 0 of every row.
        const auto texts = [&entries](int role) {
            QStringList all;
            for (int row = 0; row < entries.rowCount(); ++row) {
                all << entries.index(row, 0).data(role).toString();
            }
            return all;
        };
        names = texts(Qt::DisplayRole);
        tips = texts(Qt::ToolTipRole);
        // Qt names the entries afresh as it learns about their folders.
        QTest::qWait(300);
        // Read again after the wait: the entries must still be named by their letters.
        namesLater = texts(Qt::DisplayRole);
        // Row 1 is e:, because c: comes first and f: is left out.
        const QModelIndex e = entries.index(1, 0);
        QTest::mouseClick(sideBar->viewport(), Qt::LeftButton, {}, sideBar->visualRect(e).center());
        folderOfE = QDir(dialog.directory()).canonicalPath();
        dialog.reject();
    });
    RunFileOpenDialog({QStringLiteral("C:\\Games"), kFilter, QString()}, modals);
    ASSERT_TRUE(look.happened());
    EXPECT_EQ(names, (QStringList{"C:", "E:"}));
    EXPECT_EQ(tips, (QStringList{"C:\\", "E:\\"}));
    EXPECT_EQ(namesLater, names);
    // Clicking E: must open the cds folder that its link points to.
    EXPECT_EQ(folderOfE, QDir(QString::fromStdString(drives.Host("cds").string())).canonicalPath());
}

}  // namespace
