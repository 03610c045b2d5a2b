/*
 * Writes four small files to a temporary folder and checks which of them ReadConfig and
 * ReadHideConfig return for each switch, in an ordinary run and in a developer run.
 */
#include "level/loader/level_files.h"

#include "engine/storage/files.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle::ConfigReader {
namespace {

TEST(LevelFiles, TheSwitchesChooseTheFolder) {
    const engine::TempFolder root;
    const std::pair<std::string, std::string_view> files[] = {
        {"/assets/Levels/Screens/level_001_005.txt", "real"},
        {"/assets/Levels/Screens/level_001_005.hide.txt", "hidden"},
        {"/assets/Levels/TestScreens/level_001_005.txt", "test"},
        {"/Screens/level_001_005.txt", "outside"},
    };
    for (const auto& [path, text] : files) engine::ReplaceFile(root.Path() + path, text);

    for (const bool developerRun : {false, true}) {
        // The readers are not passed the folders or the developer flag, so each pass sets them by
        // creating a runtime first.
        engine::ManualClock clock;
        const engine::Runtime runtime{{.clock = &clock,
                                       .assetDir = root.Path() + "/assets",
                                       .saveDir = root.Path(),
                                       .developerRun = developerRun},
                                      {}};
        EXPECT_EQ(ReadConfig(5), "real");
        EXPECT_EQ(ReadConfig(5, {.useTestScreen = true}), "test");
        // The test folder has no hidden file, so the hidden text comes from Screens despite the
        // switch.
        EXPECT_EQ(ReadHideConfig(5, {.useTestScreen = true}), "hidden");
        EXPECT_EQ(ReadConfig(5, {.useExternerLevelFiles = true}), developerRun ? "outside" : "real");
        // A level without a file gives an empty string.
        EXPECT_EQ(ReadHideConfig(6), "");
    }
}

}  // namespace
}  // namespace Korvane::Vardelle::ConfigReader
