/*
 * Tests the drive queries on Linux against a Wine prefix whose drive links SetUp lays out: drives
 * that are ready, a link to a missing folder, a link to a file, and device links that are no
 * drives. Every call gets a callback that counts the rounds of events it runs. The Within variants
 * take the query or probe and a time limit from the test. BlockingQuery makes a query hang until
 * released, so that the limit, and the events run while waiting, can be checked.
 */
#include <gtest/gtest.h>
#include <sys/vfs.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "WinePrefixFixture.h"
#include "platform/Drives.h"
#include "platform/Error.h"
#include "platform/posix/DriveProbe.h"
#include "platform/posix/DriveQueries.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::DiskInDrive;
using platform::DriveInfo;
using platform::DriveKind;

namespace {

// The kernel's own word on what lies in memory: tmpfs (devtmpfs, the tmpfs of
// /dev, answers the same) and ramfs.
constexpr long kTmpfsMagic = 0x01021994;
constexpr long kRamfsMagic = 0x858458f6;

// A query that blocks until released, as one on a dead network mount does.
class BlockingQuery {
public:
    // Waits until released; the state is shared so that the query may outlive the test's wait.
    void Wait() const {
        // Marks the query as entered and wakes the test before blocking; the predicate also covers
        // a Release that came first and spurious wakeups.
        std::unique_lock lock(state_->mutex);
        state_->entered = true;
        state_->changed.notify_all();
        state_->changed.wait(lock, [this] { return state_->released; });
    }
    void Release() const {
        const std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }
    bool Entered() const {
        const std::lock_guard lock(state_->mutex);
        return state_->entered;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool released = false;
    };
    // Copies of the object, as the lambdas capture them, share this one State, so Release from the
    // test reaches the query that is waiting elsewhere.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

class DrivesTest : public WinePrefixTest {
protected:
    void SetUp() override {
        WinePrefixTest::SetUp();
        Folder("drive_c/windows");
        // Only the first line of the label counts; the list shows it lower-cased in brackets, the
        // non-ASCII letters included.
        File("cds/.windows-label", "Baldur CD1 ŽLUŤOUČKÝ\r\nsecond line\n");
        File("plain-file");
        Link("c:", "../drive_c");
        Link("e:", Prefix() / "cds");
        // f: leads nowhere and h: leads to a file; neither is ready, and only f: is listed.
        Link("f:", Prefix() / "missing");
        Link("h:", Prefix() / "plain-file");
        Link("z:", "/");
        // Device links beside the drive links: D has only "d::", so it counts as no drive.
        Link("d::", "/dev/null");
        Link("com1", "/dev/null");
    }

    int events = 0;
    const platform::ProcessEvents countEvents = [this] { ++events; };
};

TEST_F(DrivesTest, AReadyDriveAnswersAnyLetterCase) {
    for (const char letter : {'c', 'C', 'e', 'Z'}) {
        events = 0;
        // At least one round of events runs before the query and one after it.
        EXPECT_TRUE(DiskInDrive(letter, countEvents)) << letter;
        EXPECT_GE(events, 2) << letter;
    }
}

TEST_F(DrivesTest, AMissingFolderAFileOrNoDriveIsNotReady) {
    for (const char letter : {'f', 'h', 'q', 'D'}) {
        events = 0;
        EXPECT_FALSE(DiskInDrive(letter, countEvents)) << letter;
        EXPECT_GE(events, 2) << letter;
    }
}

TEST_F(DrivesTest, ACharacterThatIsNoLetterFailsBeforeAnythingElse) {
    // '@', '[', '`' and '{' sit just outside A-Z and a-z, and the last two are bytes above 127.
    for (const char letter : {'0', '@', '[', '`', '{', ' ', '\0', '\\', ':', '\xC8', '\xE8'}) {
        events = 0;
        try {
            DiskInDrive(letter, countEvents);
            ADD_FAILURE() << "no error for " << int{letter};
        } catch (const ConversionError& error) {
            EXPECT_STREQ(error.what(), "Not a valid drive letter");
        }
        EXPECT_EQ(events, 0);
    }
}

TEST_F(DrivesTest, TheQueryRunsBetweenTwoRoundsOfEvents) {
    std::vector<std::string> steps;
    const auto query = [&steps](const std::string& folder) {
        steps.push_back("query " + fs::path(folder).filename().string());
        return true;
    };
    const auto record = [&steps] { steps.push_back("events"); };
    EXPECT_TRUE(platform::DiskInDriveWithin('e', record, query, 5s));
    // The query gets the folder the e: link leads to, named "cds", between exactly two rounds.
    EXPECT_EQ(steps, (std::vector<std::string>{"events", "query cds", "events"}));
}

TEST_F(DrivesTest, AQueryThatDoesNotAnswerCountsAsNotReadyWhileEventsKeepRunning) {
    const BlockingQuery blocking;
    const auto query = [blocking](const std::string&) {
        blocking.Wait();
        return true;
    };
    const auto started = std::chrono::steady_clock::now();
    // The query never answers within the 400 ms limit, so the call gives up and counts the drive
    // as not ready.
    const bool ready = platform::DiskInDriveWithin('e', countEvents, query, 400ms);
    const auto waited = std::chrono::steady_clock::now() - started;

    EXPECT_FALSE(ready);
    EXPECT_TRUE(blocking.Entered());
    EXPECT_GE(waited, 400ms);
    EXPECT_LT(waited, 2s);
    // One round before, one after, and more while waiting.
    EXPECT_GE(events, 4);
    // Released only at the end: until then the abandoned query waits on its own copy of the shared
    // state, and it can finish afterwards.
    blocking.Release();
}

TEST_F(DrivesTest, AnErrorOfTheQueryPassesOnAfterTheSecondRoundOfEvents) {
    const auto failing = [](const std::string&) -> bool { throw Error("drive exploded"); };
    EXPECT_THROW(platform::DiskInDriveWithin('e', countEvents, failing, 5s), Error);
    // The error passes on only after the second round, so exactly two rounds run.
    EXPECT_EQ(events, 2);
}

bool InMemory(const fs::path& folder) {
    struct statfs volume {};
    return statfs(folder.c_str(), &volume) == 0 &&
           (volume.f_type == kTmpfsMagic || volume.f_type == kRamfsMagic);
}

// A folder on a memory file system, removed with the test.
class RamFolder {
public:
    RamFolder() {
        // mkdtemp fills in the X's in the buffer itself; when there is no /dev/shm, or mkdtemp
        // fails, the path stays empty and the test skips.
        std::string pattern = "/dev/shm/platform-ram-XXXXXX";
        if (fs::is_directory("/dev/shm") && mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
    }
    ~RamFolder() {
        std::error_code ignored;
        if (!folder_.empty()) {
            fs::remove_all(folder_, ignored);
        }
    }
    RamFolder(const RamFolder&) = delete;
    RamFolder& operator=(const RamFolder&) = delete;
    const fs::path& Path() const { return folder_; }

private:
    fs::path folder_;
};

TEST_F(DrivesTest, TheListHoldsEveryDriveInLetterOrderWithItsKindAndLabel) {
    const RamFolder ram;
    if (ram.Path().empty() || !InMemory(ram.Path())) {
        GTEST_SKIP() << "no memory file system at /dev/shm";
    }
    Link("g:", ram.Path());
    std::ofstream(ram.Path() / ".windows-label") << "Ramka";

    const auto drives = platform::ListDrives(countEvents);

    std::string letters;
    for (const auto& drive : drives) {
        letters += drive.letter;
    }
    EXPECT_EQ(letters, "cefgz");  // h: leads to a file, d:: and com1 are devices
    const auto find = [&drives](char letter) {
        return *std::find_if(drives.begin(), drives.end(),
                             [letter](const DriveInfo& d) { return d.letter == letter; });
    };
    EXPECT_EQ(find('e').label, "[baldur cd1 žluťoučký]");
    // e: is a plain folder and is not taken as removable, while f:, whose target is missing, is
    // listed as removable with no label.
    EXPECT_NE(find('e').kind, DriveKind::Removable);
    EXPECT_EQ(find('f').kind, DriveKind::Removable);
    EXPECT_EQ(find('f').label, "");
    EXPECT_EQ(find('g').kind, DriveKind::RamDisk);
    EXPECT_EQ(find('g').label, "[ramka]");
    // The label of c: depends on the host, so only its brackets are checked.
    EXPECT_TRUE(find('c').label.starts_with('[') && find('c').label.ends_with(']'));
}

TEST_F(DrivesTest, ADriveThatDoesNotAnswerIsListedFromTheMountTable) {
    const BlockingQuery blocking;
    const auto probe = [blocking](const platform::DriveFolder& drive) {
        if (drive.letter == 'e') {
            blocking.Wait();
        }
        return platform::ProbeDrive(drive);
    };
    const auto started = std::chrono::steady_clock::now();
    // Only the probe of e: blocks, and it blocks for longer than the 300 ms limit.
    const auto drives = platform::ListDrivesWithin(countEvents, probe, 300ms);
    const auto waited = std::chrono::steady_clock::now() - started;
    // Released before the asserts, since a failed ASSERT_EQ leaves the test early and would keep
    // the probe waiting.
    blocking.Release();

    EXPECT_LT(waited, 3s);
    EXPECT_GE(events, 2);
    // c:, e:, f: and z:, with e: still in its place in letter order.
    ASSERT_EQ(drives.size(), 4u);
    EXPECT_EQ(drives[1].letter, 'e');
    // Its label file cannot be read without asking the drive.
    EXPECT_EQ(drives[1].label, drives[1].kind == DriveKind::Removable ? "" : "[]");
}

TEST_F(DrivesTest, AnEmptyPrefixHasNoDrives) {
    // With an empty dosdevices folder, z:, which is ready in the other tests, is not ready either.
    fs::remove_all(Prefix() / "dosdevices");
    fs::create_directory(Prefix() / "dosdevices");
    EXPECT_TRUE(platform::ListDrives(countEvents).empty());
    EXPECT_FALSE(DiskInDrive('z', countEvents));
}

}  // namespace
