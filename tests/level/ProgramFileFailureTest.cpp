/*
 * Makes loads and saves of a game file fail in several ways and checks the error code of each, and
 * that the document, its announcements and the file on disk stay as they were. SetUp loads and
 * edits a document and then records that state, with which the state after a failure is compared.
 * Failures that need another user or a lower limit run in a child, which answers with a single
 * number: the failure code, or a marker that something else went wrong.
 */
#include "level/ProgramFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>

#include "level/AttributeCodes.h"
#include "tests/level/ProgramFileFixture.h"

namespace zq::test {
namespace {

// A loaded and edited document: every failure below must leave it, and the file it came from, as it is.
class ProgramFileFailureTest : public ProgramFileTest {
protected:
    void SetUp() override
    {
        ProgramFileTest::SetUp();
        gameBytes = RandomProgram(11);
        gamePath = GameFile("GAME.PRG", gameBytes);
        LoadProgramFile(gamePath);
        document.SetLevelName(4, "EDIT ");
        document.SetCell(4, 5, 6, bcAlfal);
        document.SetAttribute(2, LevelAttribute::ShotCount, 1);    // one shot
        document.SetAttribute(2, LevelAttribute::ObjectType, 3);   // "None"
        document.SetCurrentLevel(4);
        document.SetUnlimitedLives(true);
        // Loading and the edits above may be announced too, so the list is emptied and the copy
        // taken last; otherwise NothingChanged would not hold even before a failure.
        listener.calls.clear();
        before = Levels();
    }

    // True when the document, its announcements and the game file are as SetUp left them.
    bool NothingChanged() const
    {
        // The same checks as ExpectNothingChanged, but as one bool, since a child answers with a
        // number instead of test failures.
        return Levels() == before && document.CurrentFileName() == gamePath && document.CurrentLevel() == 4 &&
               document.UnlimitedLives() && listener.calls.empty() && ReadBytes(gamePath) == gameBytes;
    }
    void ExpectNothingChanged(const std::string& situation) const
    {
        EXPECT_EQ(Levels(), before) << situation;
        EXPECT_EQ(document.CurrentFileName(), gamePath) << situation;
        EXPECT_EQ(document.CurrentLevel(), 4) << situation;
        EXPECT_TRUE(document.UnlimitedLives()) << situation;
        EXPECT_TRUE(listener.calls.empty()) << situation;
        EXPECT_EQ(ReadBytes(gamePath), gameBytes) << situation;
    }

    std::vector<std::uint8_t> gameBytes;
    std::string gamePath;
    LevelSet before;
};

// A child's answer when the failure came but something had changed anyway.
constexpr int ChangedAfterFailure = 250;

TEST_F(ProgramFileFailureTest, FailedLoadChangesNothing)
{
    std::filesystem::create_directory(folder / "FOLDER.PRG");
    const std::vector<std::uint8_t> almost = RandomProgram(12, ProgramImageSize - 1);
    const struct {
        const char* situation;
        std::string path;
        int code;
        const char* message;
    } cases[] = {
        {"missing file", folder / "MISSING.PRG", 2, "File not found"},
        {"missing folder", folder / "NOWHERE/GAME.PRG", 3, "Invalid filename"},
        {"a folder", folder / "FOLDER.PRG", 5, "File access denied"},
        {"12,287 bytes", GameFile("SHORT.PRG", almost), 100, "Read beyond end of file"},
        {"empty file", GameFile("EMPTY.PRG", {}), 100, "Read beyond end of file"},
    };
    for (const auto& c : cases) {
        try {
            LoadProgramFile(c.path);
            ADD_FAILURE() << c.situation << " loaded";
        } catch (const InOutError& failure) {
            EXPECT_EQ(failure.Code(), c.code) << c.situation;
            EXPECT_STREQ(failure.what(), c.message) << c.situation;
        }
        ExpectNothingChanged(c.situation);
    }
}

TEST_F(ProgramFileFailureTest, LoadFailuresOfTheHostChangeNothing)
{
    const std::string readOnly = GameFile("READONLY.PRG", RandomProgram(13));
    ::chmod(readOnly.c_str(), 0444);
    const struct {
        const char* situation;
        bool asUnprivilegedUser;
        std::function<void()> prepare;
        int code;
    } cases[] = {
        {"read-only file", true, [] {}, ioAccessDenied},
        {"too many open files", false,
         [] {
             // open gives the lowest free descriptor, and a limit of n allows only descriptors
             // below n. If 0 to 4 are in use, it gives 5, and a limit of 5 makes the next open
             // fail.
             const int lowestFree = ::open("/dev/null", O_RDONLY);
             ::close(lowestFree);
             rlimit limit{};
             ::getrlimit(RLIMIT_NOFILE, &limit);
             // Only the soft limit drops, so the child may raise it again afterwards.
             limit.rlim_cur = static_cast<rlim_t>(lowestFree);
             ::setrlimit(RLIMIT_NOFILE, &limit);
         },
         ioTooManyOpenFiles},
    };
    for (const auto& c : cases) {
        const int answer = RunInChild(
            [&] {
                // The read-only file can be read, yet its load is expected to be denied: read
                // permission alone is not enough for a load.
                if (::access(readOnly.c_str(), R_OK) != 0)
                    return 251;  // the child cannot even see the file: the test proves nothing
                // Kept to be put back before NothingChanged, which has to read the game file to
                // compare it.
                rlimit openFiles{};
                ::getrlimit(RLIMIT_NOFILE, &openFiles);
                c.prepare();
                const int code = FailureCodeOf([&] { LoadProgramFile(readOnly); });
                ::setrlimit(RLIMIT_NOFILE, &openFiles);
                return NothingChanged() ? code : ChangedAfterFailure;
            },
            c.asUnprivilegedUser);
        EXPECT_EQ(answer, c.code) << c.situation;
    }
}

TEST_F(ProgramFileFailureTest, FailedSaveLeavesTheDocumentAndTheOldFile)
{
    std::filesystem::create_directory(folder / "FOLDER.PRG");
    const struct {
        const char* situation;
        std::string name;
        int failingHostError;  // -1: no fault injected; 0: a write that makes no progress
        int code;
    } cases[] = {
        {"missing folder", folder / "NOWHERE/GAME", -1, ioInvalidFilename},
        {"a folder", folder / "FOLDER", -1, ioAccessDenied},
        {"no space left midway", gamePath, ENOSPC, ioDiskFull},
        {"short write midway", gamePath, 0, ioDiskFull},
        {"other failure midway", gamePath, EFBIG, EFBIG},
    };
    for (const auto& c : cases) {
        if (c.failingHostError >= 0) {
            // Less than the 12,288 bytes of an image, so the failure comes after part of the file
            // is written.
            std::size_t room = 6000;
            // room is copied into the call and mutable, so it counts down across the writes of one
            // save and starts at 6000 again for the next case.
            SetWriteCallForTests([&, room](int fd, const void* data, std::size_t count) mutable -> ssize_t {
                if (room == 0) {
                    errno = c.failingHostError;
                    return c.failingHostError ? -1 : 0;
                }
                const ssize_t written = ::write(fd, data, std::min(count, room));
                room -= static_cast<std::size_t>(written);
                return written;
            });
        }
        // Disk full is the answer both to ENOSPC and to a write of 0 bytes, while EFBIG comes
        // through unchanged as its own code.
        EXPECT_EQ(FailureCodeOf([&] { SaveProgramFile(c.name); }), c.code) << c.situation;
        // The injected call refers to c, so it must be gone before this round of the loop ends.
        SetWriteCallForTests(nullptr);
        ExpectNothingChanged(c.situation);
        // No partly written file may stay behind under another name.
        EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"FOLDER.PRG", "GAME.PRG"})) << c.situation;
    }
}

TEST_F(ProgramFileFailureTest, ReadOnlyTargetIsDeniedThenAnotherSaveWritesTheDocument)
{
    ::chmod(gamePath.c_str(), 0444);
    const int answer = RunInChild([&] {
        if (::access(gamePath.c_str(), R_OK) != 0)
            return 251;
        const int code = FailureCodeOf([&] { SaveProgramFile(gamePath); });
        return NothingChanged() ? code : ChangedAfterFailure;
    });
    EXPECT_EQ(answer, ioAccessDenied);
    ExpectNothingChanged("after the denied save");

    SaveProgramFile(folder / "COPY");
    const std::vector<std::uint8_t> copy = ReadBytes(folder / "COPY.PRG");
    // Level 2 has one shot and object type 3; the file holds them as 255 and 4, while the document
    // keeps 1 and 3, so a save must not convert its values in place.
    EXPECT_EQ(copy[ShotCountOffset + 1], 255);
    EXPECT_EQ(copy[ObjectTypeOffset + 1], 4);
    EXPECT_EQ(Levels().ShotCounts[1], 1);
    EXPECT_EQ(Levels().ObjectTypes[1], 3);
}

} // namespace
} // namespace zq::test
