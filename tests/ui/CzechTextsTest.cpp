// Qt's own texts in Czech, from the translations built into the program: the
// file dialog and the context menus of the edit boxes. The program's message
// boxes keep their own captions and buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "tests/ui/FakeModals.h"
#include "tests/ui/QtFileDialog.h"
#include "tests/ui/TempDrives.h"
#include "tests/ui/WhenShown.h"
#include "ui/FileDialog.h"
#include "ui/MessageBoxes.h"
#include "ui/Startup.h"
#include "ui/widgets/Memo.h"

namespace {

class CzechTextsTest : public testing::Test {
protected:
    // The Czech translations are installed in the constructor, before each test body creates any
    // widget that looks up Qt's texts.
    CzechTextsTest() { InstallCzechQtTexts(); }
};

// A text of one control of the file dialog, found by its name.
struct DialogText {
    // The object name of a child of the file dialog, the property to read from it, and the
    // expected UTF-8 text.
    const char* control;
    const char* property;
    const char* text;
};

TEST_F(CzechTextsTest, TheFileDialogSpeaksCzech) {
    // The test is skipped where Qt's own file dialog is not available.
    SKIP_WITHOUT_QT_FILE_DIALOG();
    // A temporary folder serves as drive C, so the dialog has a location to open in.
    TempDrives drives;
    drives.MakeFolder("drive_c");
    drives.AddDrive('c', drives.Host("drive_c"));
    FakeModals modals;
    QString title;
    QStringList buttons;
    std::vector<std::pair<const char*, QString>> seen;
    const DialogText texts[] = {
        {"lookInLabel", "text", "Hledat v:"},
        {"fileNameLabel", "text", "Název &souboru:"},
        {"fileTypeLabel", "text", "Soubory typu:"},
        {"backButton", "toolTip", "Zpět"},
        {"forwardButton", "toolTip", "Dopředu"},
        {"toParentButton", "toolTip", "Nadřazený adresář"},
        {"newFolderButton", "toolTip", "Vytvořit novou složku"},
        {"listModeButton", "toolTip", "Pohled se seznamem"},
        {"detailModeButton", "toolTip", "Podrobný pohled"},
    };
    // The callback runs once a QFileDialog is shown. A missing control records an empty string, so
    // seen still gets one entry per text. Rejecting the dialog ends it without a choice, which
    // RunFileOpenDialog reports as nullopt.
    const WhenShown look(IsA<QFileDialog>, [&](QWidget& dialog) {
        title = dialog.windowTitle();
        for (const DialogText& text : texts) {
            const QWidget* control = dialog.findChild<QWidget*>(QLatin1String(text.control));
            seen.emplace_back(text.control,
                              control ? control->property(text.property).toString() : QString());
        }
        for (const QAbstractButton* button :
             dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->buttons()) {
            buttons << button->text();
        }
        static_cast<QFileDialog&>(dialog).reject();
    });
    EXPECT_EQ(RunFileOpenDialog({QStringLiteral("C:\\Baldur.ini"),
                                 QStringLiteral("Baldur's Gate INI|Baldur.ini"), QString()},
                                modals),
              std::nullopt);
    ASSERT_TRUE(look.happened());
    EXPECT_EQ(title, QStringLiteral("Otevřít"));
    // Equal sizes confirm the callback recorded every text before the texts are compared pairwise.
    ASSERT_EQ(seen.size(), std::size(texts));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].second, QString::fromUtf8(texts[i].text)) << seen[i].first;
    }
    // The buttons are sorted so the comparison does not depend on the order the button box lists
    // them in.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&Otevřít", "Zrušit"}));
}

// The menu is deleted on return. Separators are skipped, and anything after a tab, the shortcut
// text, is dropped.
QStringList MenuTexts(std::unique_ptr<QMenu> menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return texts;
}

TEST_F(CzechTextsTest, TheEditBoxesMenusSpeakCzech) {
    QLineEdit edit;
    EXPECT_EQ(MenuTexts(std::unique_ptr<QMenu>(edit.createStandardContextMenu())),
              (QStringList{"&Zpět", "&Znovu", "&Vyjmout", "&Kopírovat", "&Vložit", "Smazat",
                           "Vybrat vše"}));
    Memo memo;
    // The memo's menu differs from the line edit's only in the accelerator of the cut entry.
    EXPECT_EQ(MenuTexts(std::unique_ptr<QMenu>(memo.createStandardContextMenu())),
              (QStringList{"&Zpět", "&Znovu", "Vyj&mout", "&Kopírovat", "&Vložit", "Smazat",
                           "Vybrat vše"}));
}

struct BoxCase {
    // The box is owned, so each one is deleted when the array goes out of scope.
    std::unique_ptr<QMessageBox> box;
    const char* title;
    QStringList buttons;
};

TEST_F(CzechTextsTest, TheMessageBoxesKeepTheirCaptionsAndButtons) {
    // The captions and buttons stay in English even with the Czech translations installed.
    BoxCase boxes[] = {
        {MakeErrorBox(QStringLiteral("Chyba")), "Error", {"OK"}},
        {MakeConfirmBox(QStringLiteral("Opravdu?")), "Confirm", {"&Yes", "&No"}},
        {MakeApplicationErrorBox(QStringLiteral("Chyba")), "Baldur's Gate Kestrune", {"OK"}},
    };
    for (BoxCase& expected : boxes) {
        // The box is shown before its title and buttons are read, then hidden before the next one.
        expected.box->show();
        EXPECT_EQ(expected.box->windowTitle(), QString::fromUtf8(expected.title));
        QStringList buttons;
        for (const QAbstractButton* button : expected.box->buttons()) {
            buttons << button->text();
        }
        EXPECT_EQ(buttons, expected.buttons) << expected.title;
        expected.box->hide();
    }
}

}  // namespace
