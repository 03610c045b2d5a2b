// The game on a disk that fills up, as a player's can: what it keeps, what it writes later and what it says.
#include <csignal>
#include <cstring>
#include <filesystem>

#include "app/host/desktop_host.h"
#include "app/running_game.h"
#include "engine/platform/notices.h"
#include "engine/storage/files.h"
#include "engine/storage/unsaved_work.h"
#include "shell/player/init_script.h"
#include "shell/player/io_helper.h"
#include "support/engine/interface.h"
#include "support/engine/small_disk.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

namespace fs = std::filesystem;
using engine::SmallDisk;
using testing::HasSubstr;

// The system's text for ENOSPC. The tests look for it in notices, in the quit question and on
// stderr.
constexpr std::string_view kFull = "No space left on device";

/// The files that the folder and its subfolders hold, by name.
std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    return names;
}

// Gives a test a small disk of its own and a game that saves on it. The game starts only when the
// test calls StartGame, so the disk can be filled before or after that.
struct FullDisk : testing::Test {
    void SetUp() override {
        // Skipping in SetUp keeps the test's body from running, so the bodies can take the disk as
        // mounted.
        if (!disk.Mounted()) GTEST_SKIP() << "a small file system can be mounted only by root";
    }

    void StartGame() {
        game.emplace(GameOptions{.engine = {.saveDir = disk.Path()}});
        desktop.emplace(game->Engine());
    }

    // Reads the file on the disk, not the player in memory, so the two can be told apart while
    // saving fails.
    int SavedCoins() const { return IOHelper::GetData(GameDataManager::SaveFile()).coinCount; }

    // A write that fails for want of room must not leave its partial file behind, where it would
    // go on taking up space.
    void ExpectNoTemporaryFiles() const {
        EXPECT_THAT(FileNames(disk.Path()), testing::Each(testing::Not(testing::EndsWith(".tmp"))));
    }

    /// What the quit question says.
    std::string QuitQuestion() {
        // Takes the words one step after the question opens, then answers with ButtonStay so that
        // the game can go on.
        desktop->OnBackPressed();
        game->Step();
        std::string message = TextAt("QuitQuestion/Content/TextMessage");
        game->Run(0.6);
        Click(*game, "QuitQuestion/Content/ButtonStay");
        game->Step();
        return message;
    }

    // Destroyed in reverse order: the desktop before the game whose engine it uses, and the disk
    // last, since the game may still write to it as it ends.
    SmallDisk disk;
    std::optional<TestGame> game;
    std::optional<DesktopHost> desktop;
};

TEST_F(FullDisk, AtTheStartANewPlayerIsSavedOnceThereIsRoom) {
    disk.Fill();
    StartGame();
    EXPECT_FALSE(FileExists(GameDataManager::SaveFile()));
    ExpectNoTemporaryFiles();
    // The notice appears in the scene only after a step, though the save has already failed during
    // the start.
    game->Step();
    EXPECT_THAT(TextAt("Notice/Content/TextMessage"), HasSubstr(kFull));

    disk.Free();
    // One retry period is enough: the new player is written without a further change to the game.
    game->Run(UnsavedWork::kRetrySeconds);
    EXPECT_EQ(SavedCoins(), 1000);
    EXPECT_TRUE(Unsaved().AllSaved());
}

TEST_F(FullDisk, WhatCouldNotBeWrittenInPlayIsWrittenWhenTheGameEnds) {
    StartGame();
    disk.Fill();
    // 1000 coins and 36 make 1036 in memory, while the file keeps saying 1000 as long as the disk
    // is full.
    game->Player().AddCoins(36);
    InitScript::SetTaskRewardClaim(4, true);
    game->Step();
    EXPECT_EQ(SavedCoins(), 1000);
    ExpectNoTemporaryFiles();
    EXPECT_THAT(QuitQuestion(), HasSubstr(fmt::format("could not be saved: {}", kFull)));

    disk.Free();
    // No step runs between the freeing and the restart, so 1036 can be read back only if the
    // ending game wrote it. The claim must come back in the same way.
    game->Restart();
    EXPECT_EQ(game->Player().CoinCount(), 1036);
    EXPECT_TRUE(InitScript::IsTaskRewardClaim(4));
}

TEST_F(FullDisk, TheQuitQuestionTriesOnceMoreBeforeItSpeaks) {
    StartGame();
    disk.Fill();
    game->Player().AddCoins(36);
    game->Step();
    // There is room again but no retry period has gone by, so the words about saved progress
    // depend on the attempt made for the question itself.
    disk.Free();
    EXPECT_EQ(QuitQuestion(), "Your progress is saved.\nTibo will miss you!");
    EXPECT_EQ(SavedCoins(), 1036);
}

TEST_F(FullDisk, AFailureThatNeverEndsLeavesTheLastGoodSaveAsItWas) {
    StartGame();
    // Kept byte for byte, to show later that the failed attempts did not touch the file.
    const std::optional<std::string> good = ReadFile(GameDataManager::SaveFile());
    disk.Fill();
    game->Player().AddCoins(36);
    // Long enough for several retries, which must fail without telling the player again.
    game->Run(3 * UnsavedWork::kRetrySeconds);
    // The player was told once, in the window: closing the notice shows no other.
    Click(*game, "Notice/Content/ButtonOk");
    game->Step(2);
    EXPECT_FALSE(FindObject("Notice"));

    // Ending makes a last attempt, which fails too and leaves the reason to be read.
    game->Engine().End();
    EXPECT_EQ(Unsaved().Reason(), kFull);
    EXPECT_EQ(ReadFile(GameDataManager::SaveFile()), good);
    ExpectNoTemporaryFiles();
    game->Restart();
    // The disk is still full, so the new game starts from the good save and the 36 coins are lost.
    EXPECT_EQ(game->Player().CoinCount(), 1000);
}

/// The real program, ended as the desktop ends it when the player logs out, or as a terminal that closes
/// ends the game that was started from it.
TEST_F(FullDisk, TheProgramWritesWhatItCouldNotAsItEndsOrSaysThatItCouldNot) {
    const std::string save = disk.Path() + "/Save/GameData.sav";
    // Waits until the program has reported a failed save, so that the signal comes after the
    // failure and not during the start.
    const auto waitTillTold = [](const RunningGame& program) {
        EXPECT_TRUE(Eventually([&] { return program.Errors().find(kFull) != std::string::npos; }))
            << program.Errors();
    };
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        // The round before left a save behind; without this the second signal would not meet a new
        // player.
        for (const auto& entry : fs::directory_iterator{disk.Path()}) fs::remove_all(entry);
        disk.Fill();
        {
            RunningGame program{{.arguments = {"--save-dir", disk.Path()}}};
            waitTillTold(program);
            program.Signal(signal);
            // The disk is still full at the end, so the program reports the loss on stderr and
            // exits with 1.
            EXPECT_EQ(program.WaitForExit(), 1);
            EXPECT_THAT(program.Errors(),
                        HasSubstr(fmt::format("vardelle: your progress could not be saved: {}\n", kFull)));
            EXPECT_FALSE(FileExists(save));
        }
        RunningGame program{{.arguments = {"--save-dir", disk.Path()}}};
        waitTillTold(program);
        // This time there is room before the signal, so the last attempt succeeds and the exit
        // code is 0.
        disk.Free();
        program.Signal(signal);
        EXPECT_EQ(program.WaitForExit(), 0) << program.Errors();
        EXPECT_EQ(IOHelper::GetData(save).coinCount, 1000);
    }
}

}  // namespace
}  // namespace Korvane::Vardelle
