// Starts the real program, several times over, on the same save folders.
#include <csignal>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "app/running_game.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {
namespace {

using engine::FileExists;
using engine::FolderLock;
using engine::TempFolder;
using testing::HasSubstr;

/// Whether the system has `pid` holding the folder's lock. Looking takes no lock, so it cannot keep a
/// starting game out.
bool Holds(pid_t pid, const std::string& folder) {
    struct stat file {};
    // Without a lock file nobody can hold it, as before a game has started.
    if (stat((folder + "/" + FolderLock::kFileName).c_str(), &file) != 0) return false;
    std::ifstream locks{"/proc/locks"};
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields{line};
        std::string number, kind, mode, access, device;
        pid_t holder = 0;
        // A line reads like "1: POSIX ADVISORY WRITE 1234 08:01:5678 0 EOF". One for a waiting
        // process has "->" as its second field, so a word stands where the pid is expected,
        // `holder` becomes 0 and the line does not match.
        fields >> number >> kind >> mode >> access >> holder >> device;
        // The colon belongs to the comparison: inode 678 must not match a device field that ends
        // in ":5678".
        if (holder == pid && device.ends_with(fmt::format(":{}", file.st_ino))) return true;
    }
    return false;
}

// Waits for the lock and the save together, because a save left by an earlier game would prove
// nothing about this one.
bool ComesToPlay(const RunningGame& game, const std::string& folder) {
    return Eventually([&] { return Holds(game.Pid(), folder) && FileExists(folder + "/Save/GameData.sav"); });
}

// Returned without a copy, so a single RunningGame stands for the process. The folder must be
// declared before the game, so that the game is gone when the folder is removed.
RunningGame Start(const TempFolder& saves) {
    return RunningGame{{.arguments = {"--save-dir", saves.Path()}}};
}

TEST(OneGamePerFolder, ASecondGameSaysSoAndLeavesTheFolderAlone) {
    const TempFolder saves;
    RunningGame first = Start(saves);
    const std::string save = saves.Path() + "/Save/GameData.sav",
                      preferences = saves.Path() + "/preferences.json";
    ASSERT_TRUE(Eventually([&] { return FileExists(save) && FileExists(preferences); })) << first.Errors();
    // Stopped, it writes nothing more and keeps what it holds.
    first.Signal(SIGSTOP);
    // Taken once the first game has been stopped, so a change seen later can come only from the
    // second.
    const auto before = FolderContents(saves.Path());

    RunningGame second = Start(saves);
    EXPECT_EQ(second.WaitForExit(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr(saves.Path() + " is in use by another running game"));
    EXPECT_EQ(FolderContents(saves.Path()), before);
    // The second game must not have taken the lock over from the first, which is stopped but
    // alive.
    EXPECT_TRUE(Holds(first.Pid(), saves.Path()));
}

TEST(OneGamePerFolder, AKilledGameLeavesItsFolderToTheNext) {
    const TempFolder saves;
    {
        RunningGame killed = Start(saves);
        ASSERT_TRUE(ComesToPlay(killed, saves.Path())) << killed.Errors();
        // SIGKILL leaves the game no chance to tidy up, so the system itself has to release the
        // lock.
        killed.Signal(SIGKILL);
        // 128 + 9 = 137, the code WaitForExit gives for a process ended by this signal.
        ASSERT_EQ(killed.WaitForExit(), 128 + SIGKILL);
    }
    const RunningGame next = Start(saves);
    EXPECT_TRUE(ComesToPlay(next, saves.Path())) << next.Errors();
}

TEST(OneGamePerFolder, GamesOnOtherFoldersRunSideBySide) {
    const TempFolder one, other;
    const RunningGame first = Start(one);
    // Started while the first still runs, so a lock that covered more than its own folder would
    // keep this one out.
    const RunningGame second = Start(other);
    EXPECT_TRUE(ComesToPlay(first, one.Path())) << first.Errors();
    EXPECT_TRUE(ComesToPlay(second, other.Path())) << second.Errors();
}

}  // namespace
}  // namespace Korvane::Vardelle
