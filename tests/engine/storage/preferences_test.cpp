#include "engine/storage/preferences.h"

#include <filesystem>

#include "engine/storage/files.h"
#include "support/engine/nested_json.h"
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
    const std::string damaged[] = {
        "{\"count\": 3",
        "[1]",
        fmt::format(R"({{"deep": {}, "count": 3}})", NestedJson(400'000, Nesting::Arrays)),
        fmt::format(R"({{"count": 3, "deep": {}}})", NestedJson(1'000'000, Nesting::Objects)),
    };
    for (const std::string& text : damaged) {
        game.Relaunch([&] { ReplaceFile(file, text); });
        EXPECT_FALSE(Prefs().Has("count"));
        ExpectFault(game, "set aside");
    }
    EXPECT_EQ(ReadFile(file + ".damaged"), damaged[0]);
    for (int copy = 2; copy <= 4; ++copy) {
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged{}", file, copy)) == damaged[copy - 1]) << copy;
    }
}

TEST(Preferences, AnIntegerBeyondTheStoresIsDamage) {
    TestEngine game;
    const std::string file = game.SaveDir() + "/preferences.json";
    for (const char* count : {"3000000000", "-2147483649", "18446744073709551615"}) {
        const std::string text = fmt::format(R"({{"name": "Pia", "count": {}}})", count);
        SCOPED_TRACE(text);
        game.Relaunch([&] {
            std::filesystem::remove(file + ".damaged");
            ReplaceFile(file, text);
        });
        EXPECT_FALSE(Prefs().Has("name"));
        ExpectFault(game, "set aside");
        EXPECT_EQ(ReadFile(file + ".damaged"), text);
    }

    game.Relaunch([&] { ReplaceFile(file, R"({"count": 2147483647, "least": -2147483648})"); });
    EXPECT_EQ(Prefs().GetInt("count"), 2147483647);
    EXPECT_EQ(Prefs().GetInt("least"), -2147483648);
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
