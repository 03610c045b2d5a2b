// Starts the real program where it cannot play or finds what is no file, and on its options.
#include <chrono>
#include <csignal>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "app/running_game.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "shell/player/io_helper.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {
namespace {

namespace fs = std::filesystem;
using engine::FileExists;
using engine::FolderLock;
using engine::ReadFile;
using engine::ReplaceFile;
using engine::TempFolder;
using testing::HasSubstr;

/// The owner of the files of no one in particular.
constexpr uid_t kSomeoneElse = 65534;

// One way for a start to fail. The test calls `layOut` on a fresh folder, starts the game with the
// Launch it returns and compares stderr with `says`.
struct FailingStart {
    const char* what;
    /// Lays out the folder `root` and says how to start there.
    std::function<Launch(const std::string& root)> layOut;
    /// The whole of stderr, with {} for `root`.
    const char* says;
};

const FailingStart kFailingStarts[] = {
    {"a file where the save folder should be",
     [](const std::string& root) {
         // An empty file takes the name, so the game can neither use it as a folder nor make one
         // there.
         ReplaceFile(root + "/saves", "");
         return Launch{.arguments = {"--save-dir", root + "/saves"}};
     },
     "vardelle: cannot save in {}/saves: Not a directory\n"},
    {"a file where the folder of the default one should be",
     [](const std::string& root) {
         ReplaceFile(root + "/.local/share", "");
         // Without --save-dir the game falls back on its default folder, which lies under `root`
         // because the test sets HOME to it and leaves XDG_DATA_HOME empty.
         return Launch{};
     },
     "vardelle: cannot save in {}/.local/share/vardelle: Not a directory\n"},
    {"a folder where the lock's file should be",
     [](const std::string& root) {
         // The message below spells the lock's name out, so it must change together with
         // `kFileName`.
         fs::create_directories(root + "/saves/" + FolderLock::kFileName);
         return Launch{.arguments = {"--save-dir", root + "/saves"}};
     },
     "vardelle: cannot open {}/saves/in_use.lock: Is a directory\n"},
    {"a folder that takes no new file, with the lock's file of an earlier game in it",
     [](const std::string& root) {
         // The lock's file must be there already: opening it then succeeds, and the start fails at
         // the first new file instead of at the lock.
         ReplaceFile(root + "/saves/" + FolderLock::kFileName, "");
         // The folder can be listed and entered but not written to. Root would not be held by this
         // mode, hence `asPlayer`.
         fs::permissions(root + "/saves", fs::perms::owner_read | fs::perms::owner_exec);
         return Launch{.arguments = {"--save-dir", root + "/saves"}, .asPlayer = true};
     },
     "vardelle: cannot save in {}/saves: Permission denied\n"},
    {"an empty name for the save folder",
     [](const std::string&) {
         return Launch{.arguments = {"--save-dir", ""}};
     },
     "vardelle: --save-dir: the folder's name is empty (see --help)\n"},
};

TEST(FailingStart, SaysWhyOnOneLineAndExits) {
    for (const FailingStart& start : kFailingStarts) {
        const TempFolder root;
        // The folder must be laid out before the launch, since the game looks at it as soon as it
        // starts.
        Launch launch = start.layOut(root.Path());
        // Whatever goes wrong, no game plays on the tester's own save.
        launch.variables = {"HOME=" + root.Path(), "XDG_DATA_HOME="};
        RunningGame game{launch};
        EXPECT_EQ(game.WaitForExit(), 1) << start.what;
        // Compares the whole of stderr, so a second line or a stray warning fails the test too.
        // The format comes from the table at run time, which fmt accepts only through
        // fmt::runtime.
        EXPECT_EQ(game.Errors(), fmt::format(fmt::runtime(start.says), root.Path())) << start.what;
        EXPECT_FALSE(fs::exists(root.Path() + "/saves/Save")) << start.what;
        // Or the folder could not be removed.
        std::error_code ignored;
        // The error is ignored because some rows make no saves folder, and the throwing form would
        // then end the test.
        fs::permissions(root.Path() + "/saves", fs::perms::owner_all, ignored);
    }
}

/// As a file copied in or restored under another owner is: the player's game may not read it.
void TakeFromThePlayer(const std::string& file) {
    // Run as root, the file goes to another owner with mode 0600, which a game without
    // capabilities cannot read. Otherwise, or if chown fails, the file stays with its owner and
    // loses all its mode bits, which has the same effect.
    if (geteuid() != 0 || chown(file.c_str(), kSomeoneElse, kSomeoneElse) != 0) {
        fs::permissions(file, fs::perms::none);
    } else {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
}

void GiveBackToThePlayer(const std::string& file) {
    // Undoes both ways of taking the file. An ordinary user may chown a file of their own to
    // themselves, so this also succeeds without root.
    ASSERT_EQ(chown(file.c_str(), getuid(), getgid()), 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

// Gives nothing when the save cannot be read, so that Eventually can go on polling until the game
// has written it.
std::optional<GameData> SavedGame(const std::string& file) {
    try {
        return IOHelper::GetData(file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TEST(FailingStart, AFileThatTheSystemWillNotLetItReadIsLeftForThePlayerToMend) {
    // The two files take turns at being unreadable, each time in a new folder, and neither may
    // cost the player the other.
    for (const char* name : {"Save/GameData.sav", "preferences.json"}) {
        SCOPED_TRACE(name);
        const TempFolder saves;
        const Launch launch{.arguments = {"--save-dir", saves.Path()}, .asPlayer = true};
        const std::string save = saves.Path() + "/Save/GameData.sav",
                          preferences = saves.Path() + "/preferences.json";
        {
            // A first game writes both files. It must have exited before they are edited below, or
            // it could write over the changes.
            RunningGame first{launch};
            ASSERT_TRUE(Eventually([&] { return FileExists(save) && FileExists(preferences); }))
                << first.Errors();
            first.Signal(SIGTERM);
            ASSERT_EQ(first.WaitForExit(), 0) << first.Errors();
        }
        // A player some way into the game, with lives coming back.
        GameData player = IOHelper::GetData(save);
        // The values differ from those of a new game, which has 1000 coins, so a save that was
        // replaced rather than read would show.
        player.coinCount = 1234;
        player.lifeAmount = 3;
        *player.lastLifeDownTime -= std::chrono::hours{1};
        IOHelper::SetData(save, player);
        ReplaceFile(preferences, R"({"/TOTAL_PAY_TIMES/": 6})");

        const std::string file = saves.Path() + "/" + name;
        TakeFromThePlayer(file);
        // Taken after the file has become unreadable and before the halted start, so a difference
        // afterwards is that game's doing: a file rewritten, added or set aside.
        const auto before = FolderContents(saves.Path());
        RunningGame halted{launch};
        EXPECT_EQ(halted.WaitForExit(), 1);
        EXPECT_EQ(halted.Errors(), fmt::format("vardelle: cannot read {}: Permission denied\n", file));
        EXPECT_EQ(FolderContents(saves.Path()), before);

        GiveBackToThePlayer(file);
        RunningGame mended{launch};
        EXPECT_TRUE(Eventually([&] {
            const std::optional<GameData> saved = SavedGame(save);
            // The save was left with 3 lives, the last lost over an hour ago. Reading 5 from the
            // file shows that the mended game loaded it, gave the lives back and saved again.
            return saved && saved->lifeAmount == 5;
        })) << mended.Errors();
        mended.Signal(SIGTERM);
        EXPECT_EQ(mended.WaitForExit(), 0) << mended.Errors();
        // Read after the exit, so that the game's last write is covered as well.
        EXPECT_EQ(IOHelper::GetData(save).coinCount, 1234);
        EXPECT_THAT(ReadFile(preferences).value_or(""), HasSubstr(R"("/TOTAL_PAY_TIMES/": 6)"));
    }
}

TEST(StartOnFifos, TheyAreSetAsideAndANewGameBeginsAtOnce) {
    const TempFolder saves;
    const std::string save = saves.Path() + "/Save/GameData.sav",
                      preferences = saves.Path() + "/preferences.json";
    fs::create_directories(saves.Path() + "/Save");
    // Opening a FIFO to read normally blocks until a writer comes, so a game that opened one of
    // these plainly would hang instead of starting.
    for (const std::string& file : {save, preferences, saves.Path() + "/in_use.probe"}) {
        ASSERT_EQ(mkfifo(file.c_str(), 0644), 0) << file;
    }
    RunningGame game{{.arguments = {"--save-dir", saves.Path()}}};
    // The preferences path exists from the start as a FIFO, so the test waits for a regular file
    // there and not merely for the name.
    EXPECT_TRUE(Eventually([&] { return SavedGame(save) && fs::is_regular_file(preferences); }))
        << game.Errors();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitForExit(), 0) << game.Errors();
    EXPECT_EQ(IOHelper::GetData(save).coinCount, 1000);
    for (const std::string& file : {save, preferences}) {
        // The FIFOs themselves are moved aside under the new name, not copied or deleted.
        EXPECT_TRUE(fs::is_fifo(file + ".damaged")) << file;
        EXPECT_THAT(game.Errors(), HasSubstr(fmt::format("{} is a FIFO, not a regular file", file)));
    }
}

TEST(FailingStart, TheHelpNamesTheDefaultSaveFolder) {
    // Help needs no folder and exits with 0. The variable and the tilde are expected as written,
    // not filled in from the surroundings.
    RunningGame game{{.arguments = {"--help"}}};
    EXPECT_EQ(game.WaitForExit(), 0);
    EXPECT_THAT(game.Output(), HasSubstr("$XDG_DATA_HOME/vardelle, or ~/.local/share/vardelle"));
}

}  // namespace
}  // namespace Korvane::Vardelle
