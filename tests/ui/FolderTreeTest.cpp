/*
 * Checks a folder tree that shows one drive as a single top-level "X:\" node. Its subfolders are
 * read from disk only when a node is opened or a path is looked up. The tree's current folder is
 * kept in step with the process's working folder, and each node's picture tells a leaf from an
 * open or a closed folder. The fixture builds drives e:, d: and f: with TempDrives and enters
 * E:\CD1 before making the tree. The tree is then built and shown, so it reads its first folders
 * on that first show. The helpers look up direct children by exact text and drive the tree with
 * real mouse events.
 */
#include "ui/widgets/FolderTree.h"

#include <gtest/gtest.h>
#include <QTest>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/FolderPath.h"
#include "platform/Paths.h"
#include "tests/ui/TempDrives.h"
#include "ui/Pictures.h"

namespace {

// Lists only the children read so far, in row order; a node that has never been opened gives an
// empty list.
QStringList ChildTexts(const QTreeWidgetItem* node) {
    QStringList texts;
    for (int row = 0; row < node->childCount(); ++row) {
        texts << node->child(row)->text(0);
    }
    return texts;
}

// Matches the text exactly, with case, and returns the first direct child that matches, or nullptr
// if none does.
QTreeWidgetItem* Child(const QTreeWidgetItem* node, const QString& text) {
    for (int row = 0; row < node->childCount(); ++row) {
        if (node->child(row)->text(0) == text) {
            return node->child(row);
        }
    }
    return nullptr;
}

// Compares the node's decoration as images, so two separately made copies of the same picture
// match.
bool Shows(const QTreeWidgetItem* node, const QPixmap& picture) {
    return node->data(0, Qt::DecorationRole).value<QPixmap>().toImage() == picture.toImage();
}

// Drive e: holds folders in mixed case, a hidden folder and a file; drive d:
// a second drive; drive f: a folder that does not exist. The tree starts in
// E:\CD1.
class FolderTreeTest : public testing::Test {
protected:
    // The hidden folder and the two files give the tree things it must leave out; CD1 gets a
    // subfolder so that it has something to open.
    void SetUp() override {
        for (const char* folder : {"disk/CD1/Data", "disk/beta", "disk/Alpha", "disk/ZETA",
                                   "disk/Empty", "other/MixedCase"}) {
            drives_.MakeFolder(folder);
        }
        drives_.MakeHiddenFolder("disk/.hidden");
        drives_.MakeFile("disk/file.txt");
        drives_.MakeFile("disk/CD1/setup.exe");
        drives_.AddDrive('e', drives_.Host("disk"));
        drives_.AddDrive('d', drives_.Host("other"));
        drives_.AddDrive('f', drives_.Host("missing"));
        // Entering CD1 before the tree is made decides where the tree starts, as the first test
        // checks.
        drives_.EnterFolder('e', "CD1");
        tree_ = std::make_unique<FolderTree>();
        tree_->resize(237, 253);
        // Shown at once, because the tree reads nothing until it is first shown, and clicks need
        // rows that are on screen.
        tree_->show();
        root_ = tree_->topLevelItem(0);
    }

    // Looks only under root_, so tests that switch drives fetch root_ again first.
    QTreeWidgetItem* Node(const QString& text) const { return Child(root_, text); }

    void Click(QTreeWidgetItem* node) const {
        QTest::mouseClick(tree_->viewport(), Qt::LeftButton, {},
                          tree_->visualItemRect(node).topLeft() + QPoint(20, 6));
    }

    // As the system delivers it: a click, then the double click.
    void DoubleClick(QTreeWidgetItem* node) const {
        // Sends a single click, then the double click, in the order the system delivers them.
        Click(node);
        QTest::mouseDClick(tree_->viewport(), Qt::LeftButton, {},
                           tree_->visualItemRect(node).topLeft() + QPoint(20, 6));
    }

    TempDrives drives_;
    std::unique_ptr<FolderTree> tree_;
    QTreeWidgetItem* root_ = nullptr;
};

TEST_F(FolderTreeTest, StartsOpenedDownToTheWorkingFolder) {
    EXPECT_EQ(tree_->CurrentFolder(), "E:\\CD1");
    EXPECT_EQ(tree_->Drive(), 'E');
    ASSERT_EQ(tree_->topLevelItemCount(), 1);
    EXPECT_EQ(root_->text(0), "E:\\");
    EXPECT_TRUE(root_->isExpanded());
    // CD1 is selected and its file setup.exe is left out, leaving Data as its only child.
    EXPECT_EQ(tree_->currentItem(), Node("CD1"));
    EXPECT_TRUE(Node("CD1")->isSelected());
    // The working folder is opened too, so that its subfolders are in view.
    EXPECT_TRUE(Node("CD1")->isExpanded());
    EXPECT_EQ(ChildTexts(Node("CD1")), QStringList{"Data"});
    EXPECT_FALSE(Node("Alpha")->isExpanded());
}

TEST_F(FolderTreeTest, ReadsNoFolderUntilFirstShownThenOpensWhereItIs) {
    FolderTree hidden;
    EXPECT_EQ(hidden.topLevelItemCount(), 0);
    hidden.SetCurrentFolder("D:\\MixedCase");
    EXPECT_EQ(hidden.topLevelItemCount(), 0);
    EXPECT_EQ(hidden.CurrentFolder(), "D:\\MixedCase");
    // The working folder follows at once, so relative paths meet one base.
    EXPECT_TRUE(platform::SamePathIgnoringCase(platform::CurrentFolder(), "D:\\MixedCase"));

    hidden.show();
    ASSERT_EQ(hidden.topLevelItemCount(), 1);
    EXPECT_EQ(hidden.topLevelItem(0)->text(0), "D:\\");
    ASSERT_NE(hidden.currentItem(), nullptr);
    EXPECT_EQ(hidden.currentItem()->text(0), "MixedCase");
}

// Sorted ignoring case, so "beta" falls between "Alpha" and "CD1"; .hidden and file.txt are not
// listed.
TEST_F(FolderTreeTest, ListsVisibleFoldersOnlyInNameOrderIgnoringCase) {
    EXPECT_EQ(ChildTexts(root_), (QStringList{"Alpha", "beta", "CD1", "Empty", "ZETA"}));
}

// Folders of names that no Windows path can hold, beside two that it can. On
// Linux they are host names that Windows forbids or changes; on Windows, where
// such names cannot be made, they are names the ANSI code page cannot spell,
// which the system lists with "?" in their place.
#ifdef _WIN32
const std::u16string kUnnameable[] = {u"Мой", u"日本"};
#else
const std::u16string kUnnameable[] = {u"end.",        u"end ",  u"a:b",  u"why?",
                                      u"back\\slash", u"star*", u"pipe|"};
#endif

// "Mid. dle" keeps a dot that is not at the end of the name and is listed, while every name in
// kUnnameable is dropped.
TEST_F(FolderTreeTest, LeavesOutFoldersNoWindowsPathCanName) {
    std::vector<std::u16string> names(std::begin(kUnnameable), std::end(kUnnameable));
    names.insert(names.end(), {u"Mid. dle", u"Ok"});
    for (const std::u16string& name : names) {
        // Each folder is made on the host side, below Alpha, before Alpha is opened, so that
        // opening it reads them all at once.
        std::filesystem::create_directory(drives_.Host("disk/Alpha") / name);
    }
    tree_->expandItem(Node("Alpha"));
    EXPECT_EQ(ChildTexts(Node("Alpha")), (QStringList{"Mid. dle", "Ok"}));
}

TEST_F(FolderTreeTest, ReadsSubfoldersWhenANodeIsOpened) {
    QTreeWidgetItem* alpha = Node("Alpha");
    drives_.MakeFolder("disk/Alpha/New");
    // New was made after the root was read, and Alpha was then empty, so Alpha has no children yet
    // and shows the leaf picture.
    EXPECT_EQ(alpha->childCount(), 0);
    EXPECT_TRUE(Shows(alpha, Pictures::Leaf()));

    tree_->expandItem(alpha);
    EXPECT_EQ(ChildTexts(alpha), QStringList{"New"});
    EXPECT_TRUE(Shows(alpha, Pictures::FolderOpen()));
    EXPECT_TRUE(Shows(alpha->child(0), Pictures::Leaf()));

    // What changes on disk while the node is open shows when it is next opened.
    drives_.MakeFolder("disk/Alpha/Later");
    std::filesystem::remove(drives_.Host("disk/Alpha/New"));
    // Still "New": an open node is not read again until it has been closed and reopened.
    EXPECT_EQ(ChildTexts(alpha), QStringList{"New"});
    tree_->collapseItem(alpha);
    EXPECT_TRUE(Shows(alpha, Pictures::FolderClosed()));
    tree_->expandItem(alpha);
    EXPECT_EQ(ChildTexts(alpha), QStringList{"Later"});
}

// Reopening CD1 reads it again but keeps the existing Data node, the same object, along with its
// expanded state and its children. Audio is added in sorted place.
TEST_F(FolderTreeTest, ReopeningKeepsWhatIsOpenedBelow) {
    QTreeWidgetItem* cd1 = Node("CD1");
    QTreeWidgetItem* data = Child(cd1, "Data");
    drives_.MakeFolder("disk/CD1/Data/Deep");
    drives_.MakeFolder("disk/CD1/Audio");
    tree_->expandItem(data);
    tree_->collapseItem(cd1);
    tree_->expandItem(cd1);
    EXPECT_EQ(ChildTexts(cd1), (QStringList{"Audio", "Data"}));
    EXPECT_EQ(Child(cd1, "Data"), data);
    EXPECT_TRUE(data->isExpanded());
    EXPECT_EQ(ChildTexts(data), QStringList{"Deep"});
}

// Whether the tree draws a node's "+" (or "-"), as the view asks the model.
bool OffersToOpen(const QTreeWidgetItem* node) {
    return node->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator ||
           (node->childIndicatorPolicy() == QTreeWidgetItem::DontShowIndicatorWhenChildless &&
            node->childCount() > 0);
}

// Closing and reopening the root reads it again and picks up Deep, Hidden and Files. A folder
// offers to be opened only when it holds a visible subfolder. Hidden holds only a hidden folder
// and Files only a file, so neither offers. Only CD1, opened at start, has children read; Deep
// offers one without having read it.
TEST_F(FolderTreeTest, OnlyAFolderWithSubfoldersOffersToBeOpened) {
    drives_.MakeFolder("disk/Deep/Sub");
    drives_.MakeHiddenFolder("disk/Hidden/.inner");
    drives_.MakeFile("disk/Files/readme.txt");
    tree_->collapseItem(root_);
    tree_->expandItem(root_);
    const std::pair<const char*, bool> folders[] = {
        {"Alpha", false}, {"beta", false},  {"CD1", true},     {"Deep", true},
        {"Empty", false}, {"Files", false}, {"Hidden", false}, {"ZETA", false},
    };
    for (const auto& [name, offers] : folders) {
        ASSERT_NE(Node(name), nullptr) << name;
        EXPECT_EQ(OffersToOpen(Node(name)), offers) << name;
        EXPECT_EQ(Node(name)->childCount(), name == std::string("CD1") ? 1 : 0) << name;
    }
    EXPECT_TRUE(OffersToOpen(root_));

    // A folder that gains a subfolder offers to be opened once its parent is
    // read again.
    drives_.MakeFolder("disk/Empty/New");
    tree_->collapseItem(root_);
    tree_->expandItem(root_);
    // Empty now holds a subfolder, so it offers to be opened only after its parent, the root, has
    // been read again.
    EXPECT_TRUE(OffersToOpen(Node("Empty")));
    tree_->expandItem(Node("Empty"));
    EXPECT_EQ(ChildTexts(Node("Empty")), QStringList{"New"});
}

TEST_F(FolderTreeTest, AFolderWithoutSubfoldersStaysALeaf) {
    QTreeWidgetItem* empty = Node("Empty");
    EXPECT_FALSE(OffersToOpen(empty));
    // Opening a leaf reads nothing and changes neither its picture nor its indicator; only the
    // double click below reads it again.
    tree_->expandItem(empty);
    EXPECT_EQ(empty->childCount(), 0);
    EXPECT_TRUE(Shows(empty, Pictures::Leaf()));
    EXPECT_FALSE(OffersToOpen(empty));

    // A double click looks again.
    drives_.MakeFolder("disk/Empty/Sub");
    DoubleClick(empty);
    EXPECT_EQ(ChildTexts(empty), QStringList{"Sub"});
    EXPECT_TRUE(Shows(empty, Pictures::FolderOpen()));
}

TEST_F(FolderTreeTest, KeyboardSelectionMakesTheNodesFolderCurrent) {
    tree_->setFocus();
    // CD1 is open, so Down reaches Data. Data has no children read, so the next Down goes past
    // CD1's subtree to Empty.
    QTest::keyClick(tree_.get(), Qt::Key_Down);
    EXPECT_EQ(tree_->CurrentFolder(), "E:\\CD1\\Data");
    EXPECT_TRUE(platform::SamePathIgnoringCase(platform::CurrentFolder(), "E:\\CD1\\Data"));
    QTest::keyClick(tree_.get(), Qt::Key_Down);
    EXPECT_EQ(tree_->CurrentFolder(), "E:\\Empty");

    // Home selects the root, whose folder is the drive root "E:\".
    QTest::keyClick(tree_.get(), Qt::Key_Home);
    EXPECT_EQ(tree_->CurrentFolder(), "E:\\");
}

TEST_F(FolderTreeTest, ClosingANodeAboveTheSelectionSelectsIt) {
    tree_->setFocus();
    QTest::keyClick(tree_.get(), Qt::Key_Down);
    ASSERT_EQ(tree_->CurrentFolder(), "E:\\CD1\\Data");
    // Closing CD1 hides the selected Data, so the selection moves up to CD1 and the current folder
    // follows.
    tree_->collapseItem(Node("CD1"));
    EXPECT_EQ(tree_->currentItem(), Node("CD1"));
    EXPECT_EQ(tree_->CurrentFolder(), "E:\\CD1");
}

TEST_F(FolderTreeTest, MouseSelectionMakesTheNodesFolderCurrent) {
    Click(Node("ZETA"));
    EXPECT_EQ(tree_->CurrentFolder(), "E:\\ZETA");
    EXPECT_TRUE(platform::SamePathIgnoringCase(platform::CurrentFolder(), "E:\\ZETA"));

    // Clicking the selected node again after the folder was set elsewhere
    // makes it current again.
    tree_->SetCurrentFolder("\\\\server\\share");
    EXPECT_EQ(tree_->currentItem(), nullptr);
    Click(Node("ZETA"));
    EXPECT_EQ(tree_->CurrentFolder(), "E:\\ZETA");
}

TEST_F(FolderTreeTest, DriveFromTheSelectorKeepsItsCaseAndNamesTheirs) {
    // A lower-case letter keeps its case in the root's text and in CurrentFolder. The working
    // folder is compared ignoring case.
    tree_->SetDrive('d');
    EXPECT_EQ(tree_->Drive(), 'd');
    EXPECT_EQ(tree_->CurrentFolder(), "d:\\");
    EXPECT_EQ(tree_->topLevelItemCount(), 1);
    root_ = tree_->topLevelItem(0);
    EXPECT_EQ(root_->text(0), "d:\\");
    EXPECT_EQ(tree_->currentItem(), root_);
    EXPECT_TRUE(platform::SamePathIgnoringCase(platform::CurrentFolder(), "D:\\"));

    tree_->setFocus();
    QTest::keyClick(tree_.get(), Qt::Key_Down);
    EXPECT_EQ(tree_->CurrentFolder(), "d:\\MixedCase");

    tree_->SetDrive('D');  // the drive shown: nothing changes
    EXPECT_EQ(tree_->CurrentFolder(), "d:\\MixedCase");
}

TEST_F(FolderTreeTest, FolderSetByTheProgramIsOpenedAndSelected) {
    // The trailing backslash is dropped and the case is kept as given, yet the nodes are found
    // ignoring case and the target node is opened.
    tree_->SetCurrentFolder("e:\\cd1\\DATA\\");
    EXPECT_EQ(tree_->CurrentFolder(), "e:\\cd1\\DATA");
    QTreeWidgetItem* data = Child(Node("CD1"), "Data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(tree_->currentItem(), data);
    EXPECT_TRUE(data->isSelected());
    EXPECT_TRUE(data->isExpanded());
    EXPECT_TRUE(platform::SamePathIgnoringCase(platform::CurrentFolder(), "E:\\CD1\\Data"));

    // A folder made since the node was opened is found as well.
    drives_.MakeFolder("disk/CD1/Data/Fresh");
    // Looking up a path reads the folders again along the way, so Fresh is found even though Data
    // was read before Fresh was made.
    tree_->SetCurrentFolder("E:\\CD1\\Data\\Fresh");
    EXPECT_EQ(tree_->currentItem(), Child(data, "Fresh"));
    // As far as the folders exist.
    tree_->SetCurrentFolder("E:\\Alpha\\Gone\\Away");
    // The whole path is kept as the current folder, while the selection stops at Alpha, the
    // deepest folder that exists.
    EXPECT_EQ(tree_->CurrentFolder(), "E:\\Alpha\\Gone\\Away");
    EXPECT_EQ(tree_->currentItem(), Node("Alpha"));
}

TEST_F(FolderTreeTest, FolderOnAnotherDriveShowsThatDrive) {
    // A path on another drive replaces the root with that drive, keeping the upper case as given.
    tree_->SetCurrentFolder("D:\\MixedCase");
    EXPECT_EQ(tree_->Drive(), 'D');
    root_ = tree_->topLevelItem(0);
    EXPECT_EQ(root_->text(0), "D:\\");
    EXPECT_EQ(tree_->currentItem(), Node("MixedCase"));
}

TEST_F(FolderTreeTest, NetworkPathKeepsTheDriveShown) {
    // A network path keeps the same root node and leaves no node current, while CurrentFolder
    // holds the path as given.
    tree_->SetCurrentFolder("\\\\server\\share\\CD1");
    EXPECT_EQ(tree_->CurrentFolder(), "\\\\server\\share\\CD1");
    EXPECT_EQ(tree_->Drive(), 'E');
    EXPECT_EQ(tree_->topLevelItem(0), root_);
    EXPECT_EQ(tree_->currentItem(), nullptr);
}

TEST_F(FolderTreeTest, DriveWithoutItsFolderShowsTheRootAlone) {
    // The folder behind f: does not exist, so the root has no children and shows the leaf picture.
    tree_->SetDrive('f');
    EXPECT_EQ(tree_->CurrentFolder(), "f:\\");
    ASSERT_EQ(tree_->topLevelItemCount(), 1);
    EXPECT_EQ(tree_->topLevelItem(0)->childCount(), 0);
    EXPECT_TRUE(Shows(tree_->topLevelItem(0), Pictures::Leaf()));
}

TEST_F(FolderTreeTest, AsteriskOpensNothing) {
    tree_->setFocus();
    tree_->setCurrentItem(root_);
    // In a plain QTreeView the asterisk key expands everything under the current item. Here
    // neither Alpha nor Data, which has already been read, is opened.
    QTest::keyClick(tree_.get(), Qt::Key_Asterisk);
    EXPECT_FALSE(Node("Alpha")->isExpanded());
    EXPECT_FALSE(Child(Node("CD1"), "Data")->isExpanded());
}

}  // namespace
