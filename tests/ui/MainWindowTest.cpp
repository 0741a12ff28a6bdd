// The main window at work: real windows on the offscreen platform, a Wine
// prefix, a user store and Baldur.ini in temporary folders, simulated keys
// and mouse, and a stand-in for every modal box. Wherever a save happens,
// the whole file is compared afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/UserStore.h"
#include "settings/Registry.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/widgets/FolderTree.h"
#include "ui/widgets/HyperlinkLabel.h"
#include "ui/widgets/ScrollBar.h"
#include "ui/widgets/StaticText.h"

namespace {

using Kind = FakeModals::Kind;

// Message texts are compared verbatim; CR LF joins the two lines of one box.
const QString kWrongPath = "Špatná cesta k INI souboru";
const QString kWrongPathCannotWrite = "Špatná cesta k INI souboru\r\nNelze zapsat nastavení";
const QString kQuitAnyway = "Opravdu chcete ukončit konfigurátor ?";
// The remembered path as a QString, so it can be compared with widget texts.
const QString kIniPath = QString::fromStdString(MainWindowWorld::kIniPath);

class MainWindowTest : public MainWindowFixture {
protected:
    MainWindowTest() {
        // Every shown dialog is recorded in order, and the chooser also runs inChooser_ while it
        // is open, so a test can read or move its tree before it closes.
        modals_.whileShown = [this](QDialog& window) {
            shown_.push_back(&window);
            if (&window == chooser_.get() && inChooser_) {
                inChooser_(*chooser_);
            }
        };
    }

    // Counts how many shown dialogs were the about box, for the tests that expect it exactly once
    // or never.
    int AboutShown() const {
        return static_cast<int>(std::count(shown_.begin(), shown_.end(), about_.get()));
    }

    // Replaces the text of an edit box as the user does: click, select all, type.
    // Letters beyond ASCII come as key presses that carry their text, as a
    // keyboard layout of their language sends them.
    static void Type(QLineEdit* field, const QString& text) {
        // The click gives the field the focus and Ctrl+A selects its text, so the keys that follow
        // replace it.
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        for (const QChar character : text) {
            // Key_unknown with a text makes the field insert the text as typed, for letters that
            // have no key code of their own.
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }

    QStringList CdTexts() const {
        QStringList texts;
        // Kept in the order CD1 to CD5 that every expected list uses.
        for (const QLineEdit* field :
             {Form().CD1, Form().CD2, Form().CD3, Form().CD4, Form().CD5}) {
            texts << field->text();
        }
        return texts;
    }

    std::vector<const QDialog*> shown_;
    std::function<void(Tadresar&)> inChooser_;
};

// CD3 holds the five bytes Windows-1250 leaves undefined; the window shows
// them as characters of their own and writes them back as they were.
const QString kCd2 = QString::fromUtf8("C:\\Hry\\Baldurova brána\\Část 2\\");

// ---------------------------------------------------------------- loading

struct NodesCase {
    // The Path Search Nodes text written into the ini.
    const char* stored;
    // The value the window must show, and save, after normalising it.
    const char* shown;
    // The hint expected beside that value.
    const char* hint;
};

void PrintTo(const NodesCase& c, std::ostream* out) {
    *out << "stored " << c.stored;
}

class NodesTest : public MainWindowTest, public testing::WithParamInterface<NodesCase> {};

// The cases show the rule: 4500 and 4999 go down to 4000, 1000 and -5 rise to 2000, 999999 falls
// to 400000, and 0x8000 (32768) becomes 32000.
TEST_P(NodesTest, LoadedValueIsShownNormalisedAndSavedAsShown) {
    const NodesCase& c = GetParam();
    Start(SmallIni(c.stored));
    EXPECT_EQ(Form().SB1->value(), QString(c.shown).toInt());
    EXPECT_EQ(Form().ST1->text(), c.shown);
    EXPECT_EQ(Form().ST2->text(), c.hint);
    // CD1 is shown as stored, still without its backslash; CD3 is taken from the field and checked
    // by length and by the saved bytes.
    EXPECT_EQ(CdTexts(), QStringList({"E:\\CD1", kCd2, Form().CD3->text(), "E:\\CD4\\", ""}));
    // 7 characters of C:\Hry\, one per stored byte of the five, and the closing backslash give 13.
    EXPECT_EQ(Form().CD3->text().size(), 13);
    EXPECT_FALSE(Form().Pause->isChecked());

    Click(Form().Button2);
    // The saved file has the normalised value and CD1 with its backslash, while CD2 and CD3 keep
    // their bytes.
    EXPECT_EQ(world_.ReadIni(), SmallIni(c.shown, "E:\\CD1\\"));
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(AboutShown(), 1);
    // The about box shown on closing is the only modal box.
    EXPECT_EQ(modals_.calls.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    StoredValues, NodesTest,
    testing::Values(NodesCase{"4500", "4000", "P 133"}, NodesCase{"1000", "2000", "P 133"},
                    NodesCase{"999999", "400000", "PII 400"}, NodesCase{"4999", "4000", "P 133"},
                    NodesCase{"0x8000", "32000", "P 233"}, NodesCase{"-5", "2000", "P 133"}),
    [](const testing::TestParamInfo<NodesCase>& test) {
        std::string name = std::string("Stored_") + test.param.stored;
        // Test names allow only letters, digits and underscores, so -5 becomes Stored_m5.
        std::replace(name.begin(), name.end(), '-', 'm');
        return name;
    });

TEST_F(MainWindowTest, ValueEqualToThePositionHeldChangesNothing) {
    // The spy exists before loading, so any change made while loading would be counted.
    const QSignalSpy changes(Form().SB1, &QScrollBar::valueChanged);
    Start(SmallIni("4000"));
    // The bar already stands on 4000, the default, so loading 4000 emits no valueChanged.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(Form().ST1->text(), "4000");
    EXPECT_EQ(Form().ST2->text(), "P 133");
}

TEST_F(MainWindowTest, MissingRememberedFileShowsTheDefaultsWithoutAWord) {
    // Nothing is written at this path, so loading finds no file and the defaults stay.
    MainWindowWorld::Remember(OnDriveC("C:\\Games\\BG\\Chybi.ini"));
    Show();
    EXPECT_EQ(Form().Edit1->text(), OnDriveC(QStringLiteral("C:\\Games\\BG\\Chybi.ini")));
    EXPECT_EQ(Form().ST1->text(), "4000");
    EXPECT_EQ(CdTexts(),
              QStringList({"E:\\CD1\\", "E:\\CD2\\", "E:\\CD3\\", "E:\\CD4\\", "E:\\CD5\\"}));
    EXPECT_TRUE(Form().Pause->isChecked());
    // A missing file raises no box at all.
    EXPECT_TRUE(modals_.calls.empty());
}

TEST_F(MainWindowTest, FailingRememberedLocationShowsTheWindowWithoutLoading) {
    world_.WriteIni(SmallIni("50000"));
    // The remembered location is stored with a DWORD type instead of a string, so reading it
    // fails.
    platform::UserStoreKey::OpenOrCreate(kRememberedLocationKey)
        ->Set(kRememberedLocationName, platform::kTypeDword, std::string("\x10\x27\0\0", 4));
    Show();
    EXPECT_EQ(modals_.Texts(Kind::ApplicationError),
              QStringList({"Invalid data type for 'BGpath'"}));
    EXPECT_TRUE(Form().isVisible());
    // The window falls back to its default path and values; the written 50000 is never loaded.
    EXPECT_EQ(Form().Edit1->text(), "C:\\Program Files\\Baldur's Gate\\Baldur.ini");
    EXPECT_EQ(Form().ST1->text(), "4000");
    EXPECT_TRUE(Form().Pause->isChecked());
}

TEST_F(MainWindowTest, ShowingAgainDoesNotLoadAgain) {
    Start(SmallIni("50000"));
    // A value changed after the first show; if showing loaded again it would return to 50000.
    Form().SB1->setValue(70000);
    Form().hide();
    Show();
    EXPECT_EQ(Form().ST1->text(), "70000");
}

// ---------------------------------------------------------------- scroll bar

struct KeyCase {
    // Where the bar stands before the key.
    int start;
    Qt::Key key;
    int value;
    const char* hint;
};

// Printed as the key's name and starting value, for readable failures.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << QKeySequence(c.key).toString().toStdString() << " from " << c.start;
}

class ScrollKeysTest : public MainWindowTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(ScrollKeysTest, KeysMoveByTheirStep) {
    const KeyCase& c = GetParam();
    Start(SmallIni("4000"));
    // Focus goes to the bar first so the key press below reaches it; the assert stops the case if
    // it did not.
    Form().SB1->setFocus(Qt::TabFocusReason);
    Form().SB1->setValue(c.start);
    ASSERT_EQ(QApplication::focusWidget(), Form().SB1);
    QTest::keyClick(Form().SB1, c.key);
    // Arrows move by 1000, page keys by 10000, Home and End jump to 2000 and 400000, and every
    // move stops at the ends: 395000 plus a page is 400000, 6000 minus a page is 2000.
    EXPECT_EQ(Form().SB1->value(), c.value);
    EXPECT_EQ(Form().ST1->text(), QString::number(c.value));
    EXPECT_EQ(Form().ST2->text(), c.hint);
}

INSTANTIATE_TEST_SUITE_P(Keys, ScrollKeysTest,
                         testing::Values(KeyCase{50000, Qt::Key_Home, 2000, "P 133"},
                                         KeyCase{50000, Qt::Key_End, 400000, "PII 400"},
                                         KeyCase{4000, Qt::Key_Right, 5000, "P 133"},
                                         KeyCase{10000, Qt::Key_Left, 9000, "P 133"},
                                         KeyCase{9000, Qt::Key_Down, 10000, "P 166"},
                                         KeyCase{5000, Qt::Key_Up, 4000, "P 133"},
                                         KeyCase{4000, Qt::Key_PageDown, 14000, "P 166"},
                                         KeyCase{64000, Qt::Key_PageUp, 54000, "P 233"},
                                         KeyCase{395000, Qt::Key_PageDown, 400000, "PII 400"},
                                         KeyCase{2000, Qt::Key_Left, 2000, "P 133"},
                                         KeyCase{6000, Qt::Key_PageUp, 2000, "P 133"}),
                         [](const testing::TestParamInfo<KeyCase>& test) {
                             // The key's name and the start keep each case name unique, as Left
                             // appears from two starts.
                             return QKeySequence(test.param.key).toString().toStdString() +
                                    "_from_" + std::to_string(test.param.start);
                         });

// Where the parts of the scroll bar lie, as its style places them.
QRect PartOf(const ScrollBar& bar, QStyle::SubControl part) {
    // The option copies the bar's state so the style computes the same rectangles it draws; they
    // are in the bar's coordinates.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.SmallChange();
    // The page step is the page size, which sets the thumb's width.
    option.pageStep = bar.PageSize();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

// From 100000 each arrow moves by the small change of 1000 and each track click by the large
// change of 10000, returning each time to 100000.
TEST_F(MainWindowTest, ArrowsAndTrackClicksMoveBySmallAndLargeChange) {
    Start(SmallIni("100000"));
    ScrollBar& bar = *Form().SB1;
    const struct {
        QStyle::SubControl part;
        int value;
    } clicks[] = {{QStyle::SC_ScrollBarAddLine, 101000},
                  {QStyle::SC_ScrollBarSubLine, 100000},
                  {QStyle::SC_ScrollBarAddPage, 110000},
                  {QStyle::SC_ScrollBarSubPage, 100000}};
    for (const auto& click : clicks) {
        const QRect part = PartOf(bar, click.part);
        // A part the style does not draw would give an invalid rectangle and a click at nowhere.
        ASSERT_TRUE(part.isValid());
        // Each click goes to the centre of the part as the style places it.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, part.center());
        EXPECT_EQ(bar.value(), click.value);
        EXPECT_EQ(Form().ST1->text(), QString::number(click.value));
    }
}

TEST_F(MainWindowTest, DraggingTheThumbShowsOnlyWholeThousands) {
    // Starting at the minimum puts the thumb at the left end, leaving the whole track to drag
    // across.
    Start(SmallIni("2000"));
    ScrollBar& bar = *Form().SB1;
    const QRect thumb = PartOf(bar, QStyle::SC_ScrollBarSlider);
    // The thumb stands for the page size, not for the large change.
    EXPECT_LT(thumb.width(), 40);
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);
    QTest::mousePress(&bar, Qt::LeftButton, {}, thumb.center());
    // Moves in 7-pixel steps across the rest of the bar; every position reached must be a whole
    // thousand and the label must follow.
    for (int x = thumb.center().x(); x < bar.width(); x += 7) {
        QTest::mouseMove(&bar, QPoint(x, thumb.center().y()));
        EXPECT_EQ(bar.value() % 1000, 0);
        EXPECT_EQ(Form().ST1->text(), QString::number(bar.value()));
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 1, thumb.center().y()));
    // Releasing at the right edge lands near the maximum.
    EXPECT_GT(bar.value(), 300000);
    for (const QList<QVariant>& change : changes) {
        // No emitted value falls below the minimum of 2000.
        EXPECT_GE(change.at(0).toInt(), 2000);
    }
}

// ---------------------------------------------------------------- CD fields

TEST_F(MainWindowTest, LeavingAnyCdFieldGivesAllFiveTheirBackslash) {
    // Four ways of leaving a CD field: Tab, a click elsewhere, Shift+Tab, and a click on the
    // scroll bar.
    const struct {
        const char* how;
        std::function<void(TForm1&)> leave;
    } routes[] = {
        {"Tab from CD1",
         [](TForm1& f) {
             QTest::mouseClick(f.CD1, Qt::LeftButton);
             QTest::keyClick(f.CD1, Qt::Key_Tab);
         }},
        {"click from CD3 into the path",
         [](TForm1& f) {
             QTest::mouseClick(f.CD3, Qt::LeftButton);
             QTest::mouseClick(f.Edit1, Qt::LeftButton);
         }},
        {"Shift+Tab from CD5",
         [](TForm1& f) {
             QTest::mouseClick(f.CD5, Qt::LeftButton);
             QTest::keyClick(f.CD5, Qt::Key_Backtab, Qt::ShiftModifier);
         }},
        {"CD2 to the scroll bar",
         [](TForm1& f) {
             QTest::mouseClick(f.CD2, Qt::LeftButton);
             QTest::mouseClick(f.SB1, Qt::LeftButton, {}, QPoint(105, 8));
         }},
    };
    Start(SmallIni("4500"));
    for (const auto& route : routes) {
        SCOPED_TRACE(route.how);
        // The texts are reset before each route, so each route alone must add the backslashes.
        Form().CD1->setText("E:\\CD1");
        Form().CD3->setText("E:\\Moje CD/");
        Form().CD5->setText("");
        route.leave(Form());
        // Every field gets one, not only the one left: CD1 gains it, CD3 gains it although it ends
        // in a slash, CD2 and CD4 already end in one, and the empty CD5 stays empty.
        EXPECT_EQ(CdTexts(), QStringList({"E:\\CD1\\", kCd2, "E:\\Moje CD/\\", "E:\\CD4\\", ""}));
    }
}

TEST_F(MainWindowTest, AnotherWindowTakingTheFocusLeavesTheCdFieldsAlone) {
    // The test never loads an ini, since it checks focus only.
    Show();
    Type(Form().CD3, "E:\\CD3");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Losing the focus to another window is not leaving the field: no backslash is added.
    EXPECT_EQ(Form().CD3->text(), "E:\\CD3");
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    // Coming back returns the focus to CD3, still without a backslash.
    EXPECT_EQ(QApplication::focusWidget(), Form().CD3);
    EXPECT_EQ(Form().CD3->text(), "E:\\CD3");
}

// ---------------------------------------------------------------- folder chooser

TEST_F(MainWindowTest, ChooserOpensOnAnExistingFolderOrWhereItWasLeft) {
    Start(SmallIni("4000"));
    QStringList openedOn;
    QString choose;
    // Records where the chooser's tree stands as it opens and, when choose is set, moves the tree
    // to that folder as the user would.
    inChooser_ = [&](Tadresar& chooser) {
        openedOn << QString::fromStdString(chooser.DO1->CurrentFolder());
        if (!choose.isEmpty()) {
            chooser.DO1->SetCurrentFolder(choose.toStdString());
        }
    };
    // CD4's folder exists: the chooser opens there, and the field gets the
    // tree's folder, without a backslash until the focus leaves a CD field.
    Click(Form().Button6);
    // CD2's folder does not exist: the chooser stays on E:\CD4, and the
    // folder picked in it replaces the field's text.
    choose = "E:\\CD2";
    // Button4 serves CD2.
    Click(Form().Button4);
    // The chooser was left on E:\CD2; CD5 is empty, so it opens there again.
    choose = OnDriveC(QStringLiteral("C:\\Games"));
    // Button7 serves CD5.
    Click(Form().Button7);
    EXPECT_EQ(openedOn, QStringList({"E:\\CD4", "E:\\CD4", "E:\\CD2"}));
    EXPECT_EQ(CdTexts(), QStringList({"E:\\CD1", "E:\\CD2", Form().CD3->text(), "E:\\CD4",
                                      OnDriveC(QStringLiteral("C:\\Games"))}));
    // All three shown dialogs were the chooser.
    EXPECT_EQ(static_cast<int>(shown_.size()), 3);

    // The save adds the backslashes: CD1, CD2 and CD5 gain them, CD4 already has one, and CD3
    // keeps its bytes.
    Click(Form().Button2);
    const std::string expected =
        Replaced(Replaced(SmallIni("4000", "E:\\CD1\\"),
                          "CD2:=C:\\Hry\\Baldurova br\xE1na\\\xC8\xE1st 2\\", "CD2:=E:\\CD2\\"),
                 "CD5:=", "CD5:=" + OnDriveC("C:\\Games\\"));
    EXPECT_EQ(world_.ReadIni(), expected);
}

TEST_F(MainWindowTest, EachChooseButtonServesTheFieldBesideIt) {
    // Each chooser opening moves its tree to the next E:\CDn, so the order of clicks shows which
    // field each button fills.
    Start(SmallIni("4000"));
    int picked = 0;
    inChooser_ = [&picked](Tadresar& chooser) {
        chooser.DO1->SetCurrentFolder("E:\\CD" + std::to_string(++picked));
    };
    for (QPushButton* button :
         {Form().Button5, Form().Button3, Form().Button7, Form().Button4, Form().Button6}) {
        Click(button);
    }
    // Button3 to Button7 serve CD1 to CD5: Button5, clicked first, filled CD3 with E:\CD1.
    EXPECT_EQ(CdTexts(), QStringList({"E:\\CD2", "E:\\CD4", "E:\\CD1", "E:\\CD5", "E:\\CD3"}));
}

// ---------------------------------------------------------------- save and quit

TEST_F(MainWindowTest, TypedPathIsSavedIntoButNotRemembered) {
    Start(SmallIni("4500"));
    // The other file holds 8000 beforehand; the save must overwrite it with the window's values.
    world_.WriteFile(world_.HostOnDriveC("Other/Baldur.ini"), SmallIni("8000"));
    Type(Form().Edit1, OnDriveC(QStringLiteral("C:\\Other\\Baldur.ini")));
    Click(Form().Button2);
    EXPECT_EQ(world_.ReadFile(world_.HostOnDriveC("Other/Baldur.ini")),
              SmallIni("4000", "E:\\CD1\\"));
    // The remembered file keeps its bytes and the store keeps its path.
    EXPECT_EQ(world_.ReadIni(), SmallIni("4500"));
    EXPECT_EQ(MainWindowWorld::Remembered(), MainWindowWorld::kIniPath);

    // The next start loads from the remembered file again.
    FakeModals modals;
    // A second main window on its own FakeModals shows where a new start loads from.
    const auto next = NextStart(modals);
    next->show();
    EXPECT_EQ(next->Edit1->text(), kIniPath);
    // 4000 is the remembered file's 4500 normalised, not a value from the other file.
    EXPECT_EQ(next->ST1->text(), "4000");
}

struct BadPathCase {
    // The kind of wrong path, used in the case name.
    const char* what;
    QString path;
    // The answer given to the quit question.
    bool quit;
};

void PrintTo(const BadPathCase& c, std::ostream* out) {
    *out << c.what << (c.quit ? ", quit" : ", stay");
}

class BadPathTest : public MainWindowTest, public testing::WithParamInterface<BadPathCase> {};

TEST_P(BadPathTest, NothingIsWrittenAndTheUserDecidesWhetherToQuit) {
    const BadPathCase& c = GetParam();
    Start(SmallIni("4500"));
    // A value changed before saving, so the check below shows a failed save keeps the edits.
    Form().SB1->setValue(90000);
    const QString path = OnDriveC(c.path);
    Form().Edit1->setText(path);
    // The answer the confirm box will return.
    modals_.confirmAnswer = c.quit;
    Click(Form().Button2);
    EXPECT_EQ(modals_.Texts(Kind::Error), QStringList({kWrongPathCannotWrite}));
    EXPECT_EQ(modals_.Texts(Kind::Confirm), QStringList({kQuitAnyway}));
    // The remembered file is never written for any of these paths.
    EXPECT_EQ(world_.ReadIni(), SmallIni("4500"));
    EXPECT_EQ(Form().isVisible(), !c.quit);
    // The about box comes only when the user chooses to quit.
    EXPECT_EQ(AboutShown(), c.quit ? 1 : 0);
    // Only the backslashes of the CD fields changed.
    EXPECT_EQ(Form().CD1->text(), "E:\\CD1\\");
    EXPECT_EQ(Form().ST1->text(), "90000");
    // The wrong path stays in the field for the user to correct.
    EXPECT_EQ(Form().Edit1->text(), path);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, BadPathTest,
    testing::Values(BadPathCase{"folder", "C:\\Games\\BG", false},
                    BadPathCase{"folder", "C:\\Games\\BG", true},
                    BadPathCase{"missing", "C:\\Games\\BG\\Chybi.ini", false},
                    BadPathCase{"missing", "C:\\Games\\BG\\Chybi.ini", true},
                    BadPathCase{"unspellable", QString("C:\\Games\\") + QChar(0xD800), false}),
    [](const testing::TestParamInfo<BadPathCase>& test) {
        // Names such as folderNo and missingYes.
        return std::string(test.param.what) + (test.param.quit ? "Yes" : "No");
    });

TEST_F(MainWindowTest, ReadOnlyFileShowsTheErrorAndKeepsTheWindowOpen) {
    Start(SmallIni("4500"));
    // Write permission is removed so opening the file for writing fails although the path is
    // right.
    std::filesystem::permissions(world_.HostOnDriveC("Games/BG/Baldur.ini"),
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::group_read |
                                     std::filesystem::perms::others_read);
    Click(Form().Button2);
    // A write failure shows only the first line, with no quit question.
    EXPECT_EQ(modals_.Texts(Kind::Error), QStringList({kWrongPath}));
    EXPECT_TRUE(modals_.Texts(Kind::Confirm).isEmpty());
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(AboutShown(), 0);
    EXPECT_EQ(world_.ReadIni(), SmallIni("4500"));
}

TEST_F(MainWindowTest, CdPathTheGameCannotHoldIsNamedAndNothingIsWritten) {
    Start(SmallIni("4500"));
    // Typed as keys so the Cyrillic letters reach the field as the user enters them.
    Type(Form().CD2, QString::fromUtf8("E:\\Мой CD\\"));
    Click(Form().Button2);
    // The error names the field and lists the three letters it cannot write, separated by spaces.
    EXPECT_EQ(modals_.Texts(Kind::Error),
              QStringList({QString::fromUtf8("Cesta k CD2 obsahuje znaky, které nelze zapsat do "
                                             "Baldur.ini: М о й\r\nNelze zapsat nastavení")}));
    EXPECT_EQ(world_.ReadIni(), SmallIni("4500"));
    EXPECT_TRUE(Form().isVisible());
}

// ---------------------------------------------------------------- browsing

TEST_F(MainWindowTest, BrowsingLoadsAndRemembersTheChosenFile) {
    Start(SmallIni("4500"));
    world_.WriteFile(world_.HostOnDriveC("Other/Baldur.ini"), SmallIni("50000"));
    const QString other = OnDriveC(QStringLiteral("C:\\Other\\Baldur.ini"));

    // Cancelled: nothing changes and nothing is remembered.
    Click(Form().Button1);
    ASSERT_EQ(modals_.openFileRequests.size(), 1u);
    // The dialog starts from the path in the edit box, with no file chosen before.
    EXPECT_EQ(modals_.openFileRequests[0].initialFolder, kIniPath);
    EXPECT_EQ(modals_.openFileRequests[0].filter, "Baldur's Gate INI|Baldur.ini");
    EXPECT_EQ(modals_.openFileRequests[0].fileName, "");
    // A cancelled dialog loads nothing.
    EXPECT_EQ(Form().ST1->text(), "4000");

    modals_.openFileAnswer = other;
    Click(Form().Button1);
    EXPECT_EQ(Form().Edit1->text(), other);
    EXPECT_EQ(MainWindowWorld::Remembered(), other.toStdString());
    EXPECT_EQ(Form().ST1->text(), "50000");
    // 50000 carries the hint P 233.
    EXPECT_EQ(Form().ST2->text(), "P 233");

    // The dialog keeps the file last chosen; the typed path is its start.
    Type(Form().Edit1, "D:\\Jinam\\Baldur.ini");
    // Cancels the third request.
    modals_.openFileAnswer.reset();
    Click(Form().Button1);
    ASSERT_EQ(modals_.openFileRequests.size(), 3u);
    // The typed path becomes the start, while the file chosen last is kept as the dialog's file
    // name.
    EXPECT_EQ(modals_.openFileRequests[2].initialFolder, "D:\\Jinam\\Baldur.ini");
    EXPECT_EQ(modals_.openFileRequests[2].fileName, other);
    // Cancelling leaves the remembered path at the file chosen last.
    EXPECT_EQ(MainWindowWorld::Remembered(), other.toStdString());
    EXPECT_TRUE(modals_.Texts(Kind::Error).isEmpty());
}

TEST_F(MainWindowTest, FailingToRememberTheChosenFileLoadsNothing) {
    Start(SmallIni("4500"));
    world_.WriteFile(world_.HostOnDriveC("Other/Baldur.ini"), SmallIni("50000"));
    const QString other = OnDriveC(QStringLiteral("C:\\Other\\Baldur.ini"));
    // Creating keys in the store now fails, so the chosen path cannot be remembered.
    world_.store.RefuseNewKeys();

    modals_.openFileAnswer = other;
    Click(Form().Button1);
    EXPECT_EQ(modals_.Texts(Kind::ApplicationError).size(), 1);
    // Only the start of the message is checked.
    EXPECT_TRUE(modals_.Texts(Kind::ApplicationError).value(0).startsWith("Failed to create key"));
    EXPECT_EQ(Form().Edit1->text(), other);
    // Values from the earlier load stay: nothing is loaded from the chosen file.
    EXPECT_EQ(Form().ST1->text(), "4000");
    EXPECT_EQ(Form().CD1->text(), "E:\\CD1");
}

TEST_F(MainWindowTest, ChosenFileTheSystemCannotSpellIsNeitherRememberedNorLoaded) {
    Start(SmallIni("4500"));
    // A lone low surrogate in the path cannot be spelled by the system.
    const QString unspellable =
        OnDriveC(QStringLiteral("C:\\Other\\") + QChar(0xDC00) + "\\Baldur.ini");
    modals_.openFileAnswer = unspellable;
    Click(Form().Button1);
    EXPECT_EQ(modals_.Texts(Kind::Error),
              QStringList({"Cesta k INI souboru obsahuje znaky, které systém nedokáže uložit: " +
                           unspellable}));
    EXPECT_EQ(Form().Edit1->text(), unspellable);
    // The store still holds the path remembered at the start.
    EXPECT_EQ(MainWindowWorld::Remembered(), MainWindowWorld::kIniPath);
    EXPECT_EQ(Form().CD1->text(), "E:\\CD1");
}

TEST_F(MainWindowTest, TheLinkOpensTheAuthorsPages) {
    Start(SmallIni("4500"));
    QStringList opened;
    // The opener records addresses instead of opening them.
    HyperlinkLabel::SetOpener([&opened](const QString& address) { opened << address; });
    Click(Form().URLLabel1);
    // Cleared before the checks so no later test can reach the lambda holding a reference to this
    // test's local list.
    HyperlinkLabel::SetOpener({});
    EXPECT_EQ(opened, QStringList({"http://kvitek.example.com/"}));
    EXPECT_TRUE(Form().isVisible());
}

// ---------------------------------------------------------------- closing

struct CloseCase {
    const char* route;
    // Closes the window by one route.
    std::function<void(TForm1&)> close;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.route;
}

class CloseRouteTest : public MainWindowTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseRouteTest, EditsAreNotWrittenAndTheAboutBoxComesOnce) {
    Start(SmallIni("4500"));
    // Three edits of different kinds, none of which may reach the file.
    QTest::keyClick(Form().SB1, Qt::Key_End);
    Type(Form().CD1, "E:\\Jine");
    Click(Form().Pause);
    GetParam().close(Form());
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(AboutShown(), 1);
    // The about box is the only box shown on closing.
    EXPECT_EQ(static_cast<int>(modals_.calls.size()), 1);
    EXPECT_EQ(world_.ReadIni(), SmallIni("4500"));

    // A later close shows nothing more.
    Form().show();
    // Closing a second time must not bring the about box back.
    Form().close();
    EXPECT_EQ(AboutShown(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, CloseRouteTest,
    testing::Values(CloseCase{"TitleBar", [](TForm1& f) { f.windowHandle()->close(); }},
                    CloseCase{"Button8",
                              [](TForm1& f) { QTest::mouseClick(f.Button8, Qt::LeftButton); }},
                    CloseCase{"Button8ByKey",
                              [](TForm1& f) {
                                  f.Button8->setFocus();
                                  // Space presses the focused button as a click does.
                                  QTest::keyClick(f.Button8, Qt::Key_Space);
                              }}),
    [](const testing::TestParamInfo<CloseCase>& test) { return std::string(test.param.route); });

TEST_F(MainWindowTest, CloseAskedWhileTheAboutBoxIsOpenShowsItNoMore) {
    Start(SmallIni("4500"));
    // Replaces the fixture's handler: while the about box is open, close is asked both of the
    // widget and of its window.
    modals_.whileShown = [&](QDialog&) {
        Form().close();
        Form().windowHandle()->close();
    };
    Click(Form().Button8);
    EXPECT_FALSE(Form().isVisible());
    // Neither request shows the about box a second time.
    EXPECT_EQ(modals_.calls.size(), 1u);
}

TEST_F(MainWindowTest, EnterAndEscapePressNoButton) {
    Start(SmallIni("4500"));
    // Covers the path, both buttons and a CD field, so no control turns Return, Enter or Escape
    // into a button press.
    for (QWidget* control :
         {static_cast<QWidget*>(Form().Edit1), static_cast<QWidget*>(Form().Button8),
          static_cast<QWidget*>(Form().Button2), static_cast<QWidget*>(Form().CD1)}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        QTest::keyClick(control, Qt::Key_Enter);
        QTest::keyClick(control, Qt::Key_Escape);
    }
    EXPECT_TRUE(Form().isVisible());
    EXPECT_TRUE(modals_.calls.empty());
    EXPECT_EQ(world_.ReadIni(), SmallIni("4500"));
}

TEST_F(MainWindowTest, ClickingTheWarningTextLeavesTheBoxAlone) {
    Start(SmallIni("4500"));
    ASSERT_FALSE(Form().Pause->isChecked());
    // Both single and double clicks on the warning text are tried.
    Click(Form().Label8);
    QTest::mouseDClick(Form().Label8, Qt::LeftButton);
    EXPECT_FALSE(Form().Pause->isChecked());
    Click(Form().Pause);
    EXPECT_TRUE(Form().Pause->isChecked());
    Click(Form().Button2);
    // Saving after the box is ticked writes 1 for the warning, along with the normalised value and
    // CD1's backslash.
    EXPECT_EQ(world_.ReadIni(), SmallIni("4000", "E:\\CD1\\", "1"));
}

}  // namespace
