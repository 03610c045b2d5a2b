#include "engine/storage/preferences.h"

#include <filesystem>

#include "engine/storage/files.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

TEST(Preferences, KeepTheirValuesAndTypesAcrossARestart) {
    TestEngine game;
    Prefs().SetInt("count", 3);
    Prefs().SetString("name", "Zoë \"Z\"\n");
    game.Relaunch();
    EXPECT_EQ(Prefs().GetInt("count"), 3);
    EXPECT_EQ(Prefs().GetString("name"), "Zoë \"Z\"\n");
    EXPECT_EQ(Prefs().GetInt("name", -1), -1);
}

TEST(Preferences, ADamagedFileIsSetAsideAndNeverOverwritten) {
    TestEngine game;
    const std::string file = game.SaveDir() + "/preferences.json";
    for (const char* damaged : {"{\"count\": 3", "[1]"}) {
        game.Relaunch([&] { ReplaceFile(file, damaged); });
        EXPECT_FALSE(Prefs().Has("count"));
        ExpectFault(game, "set aside");
    }
    EXPECT_EQ(ReadFile(file + ".damaged"), "{\"count\": 3");
    EXPECT_EQ(ReadFile(file + ".damaged2"), "[1]");
}

TEST(Files, AFailedReplacementLeavesTheOldContent) {
    const TempFolder folder;
    const std::string file = folder.Path() + "/new/record";
    ReplaceFile(file, "old");
    std::filesystem::create_directory(file + ".tmp");
    EXPECT_THROW(ReplaceFile(file, "new"), std::system_error);
    EXPECT_EQ(ReadFile(file), "old");
}

}  // namespace
}  // namespace engine
