/*
 * Plays the tutorial of each shipped level that has one, by doing what its hand shows, and checks
 * that the overlay goes away. The levels are found by searching their configs for a help section,
 * so new ones are covered without a change here.
 */
#include "level/loader/level_files.h"
#include "level/loader/level_loader.h"
#include "ui_level/level_screen.h"

namespace Korvane::Vardelle {
namespace {

std::vector<int> LevelsWithTutorials() {
    const TestGame game;
    std::vector<int> levels;
    for (int number = 1; number <= GameDataManager::totalLevelNum; ++number) {
        if (ConfigReader::ReadConfig(number).find("[help]") != std::string::npos) levels.push_back(number);
    }
    return levels;
}

/// Does what the hand shows.
void Follow(TestGame& game, const LevelData& level) {
    // Without a booster the lesson is a swap between the first two help points.
    if (level.helpMagic.empty()) return game.Swipe(level.helpPointsList.at(0), level.helpPointsList.at(1));

    const std::map<std::string, std::string> buttons{
        {"hammer", "BoosterSingle"}, {"bomb", "BoosterBomb"}, {"same", "BoosterSame"}};
    Click(game, buttons.at(level.helpMagic) + "/Content/ButtonBooster");
    game.TapCell(level.helpMagicPoint);
}

TEST(ShippedTutorials, EachIsCompletedThroughItsOverlay) {
    const std::vector<int> levels = LevelsWithTutorials();
    // Guards against a search that finds too little and leaves the loop with nothing to test.
    ASSERT_THAT(levels, testing::IsSupersetOf({1, 7, 8, 16}));

    for (const int number : levels) {
        SCOPED_TRACE(fmt::format("level {}", number));
        TestGame game{{.player = [number](GameData& data) { data.levelProgress = number; }}};
        ASSERT_TRUE(game.EnterLevel(number));
        const Board& board = game.GetBoard();
        const LevelData& level = board.Level();
        ASSERT_TRUE(WaitFor(game, "NewbieHelp"));
        EXPECT_TRUE(Shown("NewbieHelp/Card/" + level.helpImage));
        EXPECT_EQ(board.score, 0) << "something matched by itself";
        EXPECT_TRUE(CuffOnScreen());

        Follow(game, level);
        game.Run(1);
        game.Settle();
        EXPECT_FALSE(FindObject("NewbieHelp"));
        // A swap uses up one move, a booster none.
        EXPECT_EQ(board.MoveLeft(), level.moves - (level.helpMagic.empty() ? 1 : 0));
    }
}

}  // namespace
}  // namespace Korvane::Vardelle
