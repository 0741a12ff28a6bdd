/*
 * Checks a drive-picking combo box built from temporary drives. The fixture makes the drives,
 * fills the selector with ReadDrives and then counts emissions of its changed signal. The tests
 * check three things: each entry's text ("letter:" followed by the lower-cased label in brackets),
 * that entries come in letter order, and which actions count as a change. Setting the drive from
 * code or reading the drives again raises none. Each pick made with the keyboard, mouse or wheel
 * raises exactly one, even when the same drive is picked again.
 */
#include "ui/widgets/DriveSelector.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

#include "platform/LetterCase.h"
#include "tests/ui/TempDrives.h"

namespace {

// Entries and Drive() use lower-case letters, so the letter of kDriveC is compared in lower case.
const char kSystem = platform::AsciiLower(kDriveC);

// Drives c: and e: with labels (as the files that Wine reads them from give
// them), and f: a folder that is not there (an empty drive). On Linux they
// are all the drives there are, with z: the root folder; on Windows they come
// among the system's own.
class DriveSelectorTest : public testing::Test {
protected:
    // The label files are written before their drives are added. They hold upper case and a
    // newline, which the selector shows lower-cased and trimmed, e.g. "e: [baldur1]".
    void SetUp() override {
        drives_.MakeFile("system/.windows-label", "SYSTEM\n");
        drives_.MakeFile("cd/.windows-label", "BALDUR1\n");
#ifndef _WIN32  // on Windows z: is the system's own, if there is one
        drives_.AddDrive('z', "/");
#endif
        drives_.AddDrive('e', drives_.Host("cd"));
        drives_.AddDrive(kDriveC, drives_.Host("system"));
        drives_.AddDrive('f', drives_.Host("missing"));
        selector_ = std::make_unique<DriveSelector>();
        selector_->ReadDrives();
        // The spy is made after the first ReadDrives, so it counts only what a test does and not
        // the initial fill.
        changes_ = std::make_unique<QSignalSpy>(selector_.get(), &DriveSelector::changed);
    }

    QStringList Entries() const {
        QStringList texts;
        for (int index = 0; index < selector_->count(); ++index) {
            texts << selector_->itemText(index);
        }
        return texts;
    }

    // Each entry carries its letter as int item data; findData gives -1 for a letter that is not
    // listed.
    int IndexOf(char letter) const {
        return selector_->findData(static_cast<int>(letter));
    }

    // Clicks the centre of the row in the popup's list, so the popup must be shown first, as the
    // tests do with showPopup.
    void ClickEntry(int index) const {
        QAbstractItemView* list = selector_->view();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(index, 0)).center());
    }

    // One wheel notch downward (angle delta -120), sent straight to the selector without a real
    // mouse, at local point (10, 10).
    void Wheel() const {
        QWheelEvent wheel(QPointF(10, 10), selector_->mapToGlobal(QPointF(10, 10)), {},
                          QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(selector_.get(), &wheel);
    }

    TempDrives drives_;
    std::unique_ptr<DriveSelector> selector_;
    std::unique_ptr<QSignalSpy> changes_;
};

TEST_F(DriveSelectorTest, ListsTheDrivesInLetterOrder) {
    const QStringList entries = Entries();
    ASSERT_GE(IndexOf(kSystem), 0);
    ASSERT_GE(IndexOf('e'), 0);
    ASSERT_GE(IndexOf('f'), 0);
    EXPECT_EQ(entries[IndexOf(kSystem)], QString(QChar(kSystem)) + ": [system]");
    EXPECT_EQ(entries[IndexOf('e')], "e: [baldur1]");
    EXPECT_EQ(entries[IndexOf('f')], "f:");  // removable: no label
    QStringList letters;
    for (const QString& entry : entries) {
        // Each entry begins with its letter and a colon, so its first two characters are enough to
        // check the order.
        letters << entry.left(2);
    }
    EXPECT_TRUE(std::is_sorted(letters.begin(), letters.end())) << letters.join(' ').toStdString();
#ifndef _WIN32  // the prefix's drives are all there are
    ASSERT_EQ(entries.size(), 4);
    // The prefix holds only c:, e:, f: and z:, so c: comes first and z: is the fourth entry.
    EXPECT_EQ(IndexOf('c'), 0);
    EXPECT_TRUE(entries[3].startsWith("z: ")) << entries[3].toStdString();
#endif
    // The first drive is shown.
    EXPECT_EQ(selector_->currentIndex(), 0);
    EXPECT_EQ(selector_->Drive(), entries[0].front().toLatin1());
}

TEST_F(DriveSelectorTest, SettingTheDriveRaisesNoChange) {
    // An upper-case letter is accepted and read back in lower case.
    selector_->SetDrive('E');
    EXPECT_EQ(selector_->Drive(), 'e');
    EXPECT_EQ(selector_->currentText(), "e: [baldur1]");
    selector_->SetDrive('f');
    EXPECT_EQ(selector_->Drive(), 'f');
    EXPECT_EQ(selector_->currentIndex(), IndexOf('f'));
    EXPECT_EQ(changes_->count(), 0);
}

TEST_F(DriveSelectorTest, EachKeyboardPickRaisesOneChange) {
    selector_->SetDrive('e');
    selector_->setFocus();
    // No letter lies between e and f, so one step down from e: reaches f: on either platform.
    QTest::keyClick(selector_.get(), Qt::Key_Down);
    EXPECT_EQ(changes_->count(), 1);
    EXPECT_EQ(selector_->Drive(), 'f');
    QTest::keyClick(selector_.get(), Qt::Key_Up);
    EXPECT_EQ(changes_->count(), 2);
    EXPECT_EQ(selector_->Drive(), 'e');
}

TEST_F(DriveSelectorTest, PickingTheDriveShownAgainRaisesOneChange) {
    selector_->SetDrive('e');
    selector_->showPopup();
    // The index does not change here, yet re-picking the shown drive still counts as one change.
    ClickEntry(IndexOf('e'));
    EXPECT_EQ(changes_->count(), 1);
    EXPECT_EQ(selector_->Drive(), 'e');

    selector_->showPopup();
    QTest::keyClick(selector_->view(), Qt::Key_Return);
    EXPECT_EQ(changes_->count(), 2);
    EXPECT_EQ(selector_->Drive(), 'e');
}

TEST_F(DriveSelectorTest, MousePickOfAnotherDrive) {
    selector_->SetDrive('e');
    selector_->showPopup();
    ClickEntry(IndexOf(kSystem));
    EXPECT_EQ(changes_->count(), 1);
    EXPECT_EQ(selector_->Drive(), kSystem);
}

TEST_F(DriveSelectorTest, WheelPicksOnlyWithTheFocus) {
    selector_->SetDrive('e');
    // Without focus the wheel is ignored; once the window is shown, active and focused, one notch
    // moves from e: to f:.
    Wheel();
    EXPECT_EQ(changes_->count(), 0);
    EXPECT_EQ(selector_->Drive(), 'e');

    selector_->show();
    QApplication::setActiveWindow(selector_.get());
    selector_->setFocus();
    ASSERT_TRUE(selector_->hasFocus());
    Wheel();
    EXPECT_EQ(changes_->count(), 1);
    EXPECT_EQ(selector_->Drive(), 'f');
}

TEST_F(DriveSelectorTest, ReadingTheDrivesAgainKeepsTheSelection) {
    selector_->SetDrive('e');
    const int before = selector_->count();
    drives_.AddDrive('d', drives_.MakeFolder("data"));
    // The new drive d: adds one entry, while e: stays selected and no change is raised.
    selector_->ReadDrives();
    EXPECT_EQ(selector_->count(), before + 1);
    EXPECT_EQ(selector_->Drive(), 'e');
    EXPECT_EQ(selector_->currentText(), "e: [baldur1]");
    EXPECT_EQ(changes_->count(), 0);
}

}  // namespace
