/*
 * Puts the encrypted save file through its whole life: the cipher and the JSON form on their own,
 * then games started on good, damaged, unreadable and missing saves. Cases that need a running
 * game change the player, call Restart with a callback that swaps what lies on disk, and then look
 * at both the player in memory and the files left behind. The callback acts before the new game
 * reads its save, which is why files are exchanged there. Coin counts serve as the marker: 1000
 * means that a new player was made, while another number shows which record was read.
 */
#include <filesystem>
#include <span>

#include "engine/runtime.h"
#include "engine/storage/bounded_json.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/unsaved_work.h"
#include "save_key.h"
#include "shell/config/configure.h"
#include "shell/player/io_helper.h"
#include "support/engine/interface.h"
#include "support/engine/nested_json.h"
#include "support/engine/odd_files.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

/// What the files of a folder hold.
std::vector<std::string> ContentsOf(const std::string& folder) {
    std::vector<std::string> contents;
    // The directory iterator gives no particular order, so callers have to compare the result
    // without regard to order. An entry that cannot be read makes value() throw and fails the
    // test.
    for (const auto& entry : fs::directory_iterator{folder}) {
        contents.push_back(ReadFile(entry.path()).value());
    }
    return contents;
}

// Pins the format to what a standard tool produces, so that a save stays readable if the cipher
// code is replaced. The text is exactly 16 bytes, one AES block, and the closing exclamation mark
// brings it to that length. Padding therefore adds a whole second block, and the 32 bytes become
// 44 Base64 characters.
TEST(SaveFile, IsPlainAesUnderBase64) {
    // printf '{"coinCount":7}!' | openssl enc -aes-256-ecb -a -A -K "$(printf KEY | xxd -p -c 32)"
    constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
    constexpr std::string_view kEnciphered = "82flrvCsIBvWcn/erkHr94qjYkH96N8FTcMlxsaVuJ4=";
    EXPECT_EQ(IOHelper::RijndaelEncrypt(R"({"coinCount":7}!)", kKey), kEnciphered);
    EXPECT_EQ(IOHelper::RijndaelDecrypt(kEnciphered, kKey), R"({"coinCount":7}!)");
    // A key of the right length but the wrong value must end in an exception, not in garbage
    // passed on as a record.
    EXPECT_ANY_THROW(IOHelper::RijndaelDecrypt(kEnciphered, std::string(32, 'x')));
}

TEST(SaveFile, KeepsEveryFieldInTheRecordsOrder) {
    TestEngine engine;
    GameData data = NewGameData(12);
    // Letters outside ASCII and quotation marks show that escaping and UTF-8 survive the way there
    // and back.
    data.username = "Zoë \"海\"";
    data.gameBeforeItemColRowBreaker = 1;
    data.gameBeforeItemBombBreaker = 2;
    data.gameBeforeItemRainbow = 3;
    data.removeAds = true;
    data.totalPayMoney = 0.99f;
    data.lastDailyRewardDate = std::chrono::floor<std::chrono::days>(LocalNow());
    data.dailyRewardDays = 4;
    data.levelStarList = {3, 1};
    data.dictPlayerIdAndImage = {{"p1", 6}};
    data.playerLevelTaskDatas[1].claimed = true;
    data.playerStarTaskData = {1, 2, 40, true, {"Coin"}};
    data.dictVideoDatas[VideoADPosition::Gift].playTimesToday = 2;
    data.livesData = {{"Ada"}};
    data.teamLivesDatas = {{"Kai", 2, true, true}};

    const std::string json = IOHelper::SerializeObject(data);
    // Equality of the whole record catches a field that is written but not read, or the reverse,
    // as long as the field was given a value other than its default above.
    EXPECT_TRUE(IOHelper::DeserializeObject(json) == data) << json;
    EXPECT_THAT(IOHelper::SerializeObject({}),
                StartsWith(R"({"username":"","coinCount":0,"levelProgress":0,)"));
    // Three forms of a date stand side by side here: with the time of day, empty for one that was
    // not set, and the day alone for one floored to midnight.
    EXPECT_THAT(
        json, HasSubstr(R"("lastLifeDownTime":"2025-03-10 12:00:00","lastRunGameDate":"",)"
                        R"("lastDailyRewardDate":"2025-03-10","dailyRewardDays":4,"levelStarList":[3,1],)"));
}

TEST(SaveFile, ANewPlayersChangesAreThereAfterARestart) {
    TestGame game;
    EXPECT_EQ(game.Player().CoinCount(), 1000);
    EXPECT_EQ(game.Player().LevelProgress(), 1);
    EXPECT_EQ(game.Player().GetPlayerLevelTaskData().size(), 15u);

    game.Player().SetCoinCount(77);
    game.Player().SetLevelStarList({3, 2});
    game.Restart();
    EXPECT_EQ(game.Player().CoinCount(), 77);
    EXPECT_EQ(game.Player().GetCurrentStarCount(), 5);
    // Levels count from 1 while the list counts from 0: level 1 reads the 3 and level 2 reads the
    // 2. Level 0 and level 3 lie outside the list of two and give no stars instead of failing.
    for (const auto& [level, stars] : {std::pair{0, 0}, {1, 3}, {2, 2}, {3, 0}}) {
        EXPECT_EQ(game.Player().GetLevelStar(level), stars) << level;
    }
}

TEST(SaveFile, ADamagedOneIsSetAsideWholeAndANewSaveStarts) {
    TestGame game;
    const std::string file = GameDataManager::SaveFile();
    const std::string good = ReadFile(file).value();
    // The two halves are damaged in different ways. The first 64 Base64 characters decode to 48
    // bytes, three whole AES blocks, but the end of the record is gone. The rest also starts on a
    // block boundary and keeps the proper ending, but its text begins in the middle of the record.
    const std::vector<std::string> damaged{"", "not Base64!", good.substr(0, 64), good.substr(64)};

    for (std::size_t copy = 1; copy <= damaged.size(); ++copy) {
        // Moves the count away from 1000, so that finding 1000 after the restart proves a new
        // player and not the old one carried over.
        game.Player().SetCoinCount(5);
        game.Restart([&] { ReplaceFile(file, damaged[copy - 1]); });
        // The first copy takes the plain suffix and later ones a number, so the names run
        // .damaged, .damaged2, .damaged3, .damaged4 and no copy overwrites an earlier one.
        const std::string aside = copy == 1 ? file + ".damaged" : fmt::format("{}.damaged{}", file, copy);
        EXPECT_THAT(ExpectNotice("Your saved game could not be read"),
                    HasSubstr("was kept as " + aside + "."));
        EXPECT_EQ(ReadFile(aside), damaged[copy - 1]);
        EXPECT_EQ(game.Player().CoinCount(), 1000);
    }
    EXPECT_THAT(ContentsOf(GameDataManager::SaveFilePath()), testing::IsSupersetOf(damaged));

    // A save that is simply absent is not damage: the game starts a new one and has already
    // written it by the time it is read back here.
    game.Restart([&] { fs::remove(file); });
    EXPECT_EQ(IOHelper::GetData(file).coinCount, 1000);
}

TEST(SaveFile, SomethingThatIsNoFileInItsPlaceIsSetAsideAndANewGameBegins) {
    TestGame game;
    const std::string file = GameDataManager::SaveFile();
    for (const NotAFile& notAFile : NotFiles()) {
        SCOPED_TRACE(notAFile.kind);
        game.Player().SetCoinCount(5);
        game.Restart([&] {
            fs::remove(file);
            // Frees the name that the round before used. Otherwise this copy would be numbered and
            // the notice would not end in the plain .damaged.
            fs::remove_all(file + ".damaged");
            notAFile.make(file);
        });
        EXPECT_THAT(ExpectNotice("kept as " + file + ".damaged."),
                    HasSubstr(fmt::format("{} is {}, not a regular file", file, notAFile.kind)));
        // symlink_status looks at the entry itself. Following a link would report the type of its
        // target, or none at all.
        EXPECT_EQ(fs::symlink_status(file + ".damaged").type(), notAFile.type);
        EXPECT_EQ(game.Player().CoinCount(), 1000);
        EXPECT_EQ(IOHelper::GetData(file).coinCount, 1000);
    }
}

TEST(SaveFile, OneThatTheSystemCannotReadHaltsTheGameAndIsLeftAsItWas) {
    TestGame game;
    const std::string file = GameDataManager::SaveFile();
    game.Player().SetCoinCount(1234);
    game.Restart([&] {
        // The good save is only moved aside, so that it can be put back further down to show
        // recovery.
        fs::rename(file, file + ".kept");
        MakeUnreadable(file);
    });
    EXPECT_EQ(HaltReason(), fmt::format("cannot read {}: Input/output error", file));
    EXPECT_TRUE(game.Engine().WantsToQuit());
    // A change, a step and an orderly end are the moments at which a halted game could still write
    // its save. The checks below show that none of them replaced the entry.
    game.Player().SetCoinCount(5);
    game.Step();
    game.Engine().End();
    EXPECT_TRUE(fs::is_symlink(file));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{GameDataManager::SaveFilePath()}) {
        names.push_back(entry.path().filename());
    }
    // The exact list also rules out a .damaged copy: a read error says nothing about the content,
    // so nothing may be set aside or begun anew.
    EXPECT_THAT(names, testing::UnorderedElementsAre("GameData.sav", "GameData.sav.kept"));

    // Once the player has mended it, the game plays on from it.
    game.Restart([&] {
        fs::remove(file);
        fs::rename(file + ".kept", file);
    });
    EXPECT_FALSE(Halted());
    EXPECT_EQ(game.Player().CoinCount(), 1234);
}

/// A record as the save file holds it.
struct Record {
    std::string json;
    /// Nothing for a damaged record, in whose place a new player's comes.
    std::optional<int> coins;
};

/// Starts the game on each record, enciphered as the game does and alone in the save folder.
void ExpectEachStartsAsItShould(TestGame& game, std::span<const Record> records) {
    const std::string folder = GameDataManager::SaveFilePath();
    const std::string file = GameDataManager::SaveFile();
    for (const auto& [json, coins] : records) {
        SCOPED_TRACE(fmt::format("{:.100} ({} bytes)", json, json.size()));
        const std::string enciphered = IOHelper::RijndaelEncrypt(json, kSaveKey);
        game.Restart([&] {
            // Empties the folder of the last round's save and its .damaged copy, so each record
            // starts alone and a copy set aside again gets the unnumbered name.
            for (const auto& entry : fs::directory_iterator{folder}) fs::remove(entry);
            ReplaceFile(file, enciphered);
        });
        if (coins) {
            EXPECT_EQ(game.Player().CoinCount(), *coins);
            // A record that is accepted must also leave no copy behind, as that would mean it had
            // been taken for damaged first.
            EXPECT_FALSE(FileExists(file + ".damaged"));
            continue;
        }
        ExpectNotice("kept as " + file + ".damaged");
        EXPECT_EQ(game.Player().CoinCount(), 1000);
        // Compared inside EXPECT_TRUE so that a mismatch does not print both texts, which for the
        // deepest records run to megabytes.
        EXPECT_TRUE(ReadFile(file + ".damaged") == enciphered);
        EXPECT_EQ(IOHelper::GetData(file).coinCount, 1000);
    }
}

TEST(SaveFile, ANumberThatItsFieldCannotHoldMakesItDamaged) {
    // The limits of a 32-bit int are accepted and the values beyond them refused; 12.0 passes as a
    // whole number while 12.5 does not. Several of the large numbers would look harmless if cut to
    // 32 bits: 4294967299 is 2^32 + 3 and would read as 3 stars, and 4294967298 would become the
    // valid position 2. A bad number deep inside a record condemns all of it, even though its
    // coinCount of 7 could be read.
    const Record records[] = {
        {R"({"coinCount":3000000000})", {}},
        {R"({"coinCount":-2147483649})", {}},
        {R"({"coinCount":12.5})", {}},
        {R"({"coinCount":true})", {}},
        {R"({"coinCount":2147483647})", 2147483647},
        {R"({"coinCount":-2147483648})", -2147483648},
        {R"({"coinCount":12.0})", 12},
        {R"({"coinCount":7,"levelStarList":[3,4294967299]})", {}},
        {R"({"coinCount":7,"dictPlayerIdAndImage":{"p1":3000000000}})", {}},
        {R"({"coinCount":7,"playerStarTaskData":{"starTaskLevel":0,"currentStar":-4294967295}})", {}},
        {R"({"coinCount":7,"dictVideoDatas":[{"adPosition":4294967298,"playTimesToday":0}]})", {}},
        {R"({"coinCount":7,"dictVideoDatas":[{"adPosition":2,"recycleTIme":1e10}]})", {}},
        {R"({"coinCount":7,"teamLivesDatas":[{"userName":"Kai","livesReceived":0.5}]})", {}},
        {R"({"coinCount":7,"totalPayMoney":1e39})", {}},
        {R"({"coinCount":7,"totalPayMoney":3.4e38,"levelStarList":[2147483647]})", 7},
    };
    TestGame game;
    ExpectEachStartsAsItShould(game, records);

    const std::string file = GameDataManager::SaveFile();
    // The utmost that the game itself writes.
    GameData utmost = NewGameData();
    utmost.coinCount = std::numeric_limits<int>::max();
    // The largest float has to be written with digits that read back as the same value, and must
    // not be refused as too large the way 1e39 is.
    utmost.totalPayMoney = std::numeric_limits<float>::max();
    utmost.levelStarList = {std::numeric_limits<int>::min()};
    utmost.dictPlayerIdAndImage = {{"p1", std::numeric_limits<int>::max()}};
    utmost.dictVideoDatas[VideoADPosition::Gift].recycleTIme = std::numeric_limits<int>::min();
    IOHelper::SetData(file, utmost);
    EXPECT_TRUE(IOHelper::GetData(file) == utmost);
}

TEST(SaveFile, NestingPastTheBoundMakesItDamaged) {
    // The record itself is the first level.
    const auto unknownThenCoins = [](int depth, Nesting nesting) {
        return fmt::format(R"({{"zzz":{},"coinCount":1}})", NestedJson(depth - 1, nesting));
    };
    // At the bound the unknown key is skipped and the coins after it are still read, while one
    // level more is refused, for arrays and objects alike. The depths up to a million make sure
    // that the refusal comes before a recursive reader could use up the stack.
    const Record records[] = {
        {unknownThenCoins(kMaxJsonDepth, Nesting::Arrays), 1},
        {unknownThenCoins(kMaxJsonDepth, Nesting::Objects), 1},
        {unknownThenCoins(kMaxJsonDepth + 1, Nesting::Arrays), {}},
        {unknownThenCoins(kMaxJsonDepth + 1, Nesting::Objects), {}},
        {unknownThenCoins(50'001, Nesting::Arrays), {}},
        {unknownThenCoins(400'001, Nesting::Arrays), {}},
        {unknownThenCoins(1'000'001, Nesting::Objects), {}},
        // The last value, which nothing copies.
        {fmt::format(R"({{"coinCount":1,"zzz":{}}})", NestedJson(1'000'000, Nesting::Arrays)), {}},
    };
    TestGame game;
    ExpectEachStartsAsItShould(game, records);
}

// Follows a refused number all the way to the screen: 3000000000 does not fit an int, so the page
// shows the coins of the new player and no wrapped or clamped value.
TEST(SaveFile, ACoinCountBeyondItsFieldShowsANewPlayersCoinsOnTheHomePage) {
    TestGame game;
    const std::string file = GameDataManager::SaveFile();
    game.Restart(
        [&] { ReplaceFile(file, IOHelper::RijndaelEncrypt(R"({"coinCount":3000000000})", kSaveKey)); });
    ExpectNotice("the field cannot hold 3000000000");
    LoadScene(Configure::LevelSelect);
    game.Step(3);
    EXPECT_EQ(TextAt("TopBarPage/Frame/ButtonCoin/Text"), "1000");
}

TEST(SaveFile, WhatAnIncompleteOneLacksIsMadeUp) {
    // Replaces the prepared record outright, so every field that the text does not name is left at
    // its bare default when the game starts.
    TestGame game{{.player = [](GameData& data) {
        data = IOHelper::DeserializeObject(
            R"({"coinCount":42,"lifeAmount":-1,"lastLifeDownTime":"3/10/2025","livesData":null})");
    }}};
    EXPECT_EQ(game.Player().CoinCount(), 42);
    EXPECT_EQ(game.Player().LevelProgress(), 1);
    // A count of -1 is not kept but replaced by the 5 lives of a full stock, whereas the valid 42
    // coins above are left alone.
    EXPECT_EQ(game.Player().LifeAmount(), 5);
    // The text "3/10/2025" is not in the form that dates are read in, yet it does not make the
    // save damaged; the present time takes its place.
    EXPECT_TRUE(game.Player().LastLifeDownTime() == LocalNow());
    EXPECT_EQ(game.Player().GetPlayerStarTaskData().targetStar, 20);
    EXPECT_FALSE(game.Player().CanShowVideo(VideoADPosition::Life));
}

TEST(SaveFile, AFailedWriteKeepsTheValueAndTheNextSaveMakesUpForIt) {
    TestGame game;
    const std::string folder = GameDataManager::SaveFilePath();
    // With the folder moved away and a plain file under its name, no save can be written, whatever
    // rights the test runs with.
    fs::rename(folder, folder + ".away");
    ReplaceFile(folder, "a file where the folder should be");
    game.Player().SetCoinCount(300);
    ExpectNotice("Your progress could not be saved");
    EXPECT_FALSE(Unsaved().AllSaved());

    fs::remove(folder);
    fs::rename(folder + ".away", folder);
    // Changing another field saves the whole record, so the 300 coins that could not be written
    // before go to disk with the name.
    game.Player().SetUsername("Pia");
    EXPECT_TRUE(Unsaved().AllSaved());
    game.Restart();
    EXPECT_EQ(game.Player().CoinCount(), 300);
}

TEST(SaveFile, ANameOrNumberThatNoValueOfItsKindHasMakesItDamaged) {
    // Reward names must match exactly, so "hammer" in lower case is refused, as is a number in
    // place of a name. Of the ad positions, 0 and 4 are accepted while -1 and 5 fall just outside.
    // One bad name spoils the record even when a good one stands beside it.
    const Record records[] = {
        {R"({"coinCount":7,"playerLevelTaskDatas":[{"targetLevel":20,"rewards":["Bogus","Coin"]}]})", {}},
        {R"({"coinCount":7,"playerLevelTaskDatas":[{"targetLevel":20,"rewards":["hammer"]}]})", {}},
        {R"({"coinCount":7,"playerLevelTaskDatas":[{"targetLevel":20,"rewards":[3]}]})", {}},
        {R"({"coinCount":7,"playerStarTaskData":{"targetStar":20,"rewards":["Coin","Count"]}})", {}},
        {R"({"coinCount":7,"dictVideoDatas":[{"adPosition":5}]})", {}},
        {R"({"coinCount":7,"dictVideoDatas":[{"adPosition":-1}]})", {}},
        {R"({"coinCount":7,"playerLevelTaskDatas":[{"targetLevel":20,"rewards":["Hammer","BeforeSame"]}],)"
         R"("playerStarTaskData":{"targetStar":20,"rewards":["Coin","InfiniteLife"]},)"
         R"("dictVideoDatas":[{"adPosition":0},{"adPosition":4}]})",
         7},
    };
    TestGame game;
    ExpectEachStartsAsItShould(game, records);
}

TEST(SaveFile, TheFlagsCanWipeItOrDoWithoutIt) {
    {
        TestGame game{{.flags = GlobalData{.InitialLevelProgress = 9, .StartNewGame = true}}};
        game.Player().SetCoinCount(1);
        // A preference stands outside the save file, so its absence after the restart shows that
        // the wipe reaches further than the save.
        Prefs().SetInt("left over", 1);
        game.Restart();
        EXPECT_EQ(game.Player().CoinCount(), 1000);
        EXPECT_EQ(game.Player().LevelProgress(), 9);
        EXPECT_FALSE(Prefs().Has("left over"));
    }
    // Without a save file the player gets progress 1000, and even a changed coin count must not
    // create the save folder.
    TestGame game{{.flags = GlobalData{.UseLocalSaveFile = false}}};
    game.Player().SetCoinCount(1);
    EXPECT_EQ(game.Player().LevelProgress(), 1000);
    EXPECT_FALSE(fs::exists(GameDataManager::SaveFilePath()));
}

}  // namespace
}  // namespace Korvane::Vardelle
