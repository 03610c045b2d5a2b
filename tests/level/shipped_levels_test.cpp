// What every level of the map must keep to. That each can be won is shown by the playtester.

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "level/loader/level_files.h"
#include "level/loader/level_loader.h"
#include "level/text/config_reader.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using Cells = std::set<CellCoord>;

// Loads the levels in number order under one TestGame that lives for the whole walk. A level that
// does not load ends the walk, since ASSERT_TRUE returns from this function, whereas an ASSERT
// inside `check` leaves only that one level.
template <class Check>
void ForEachLevel(Check check) {
    const TestGame game;
    for (int number = 1; number <= GameDataManager::totalLevelNum; ++number) {
        SCOPED_TRACE(fmt::format("level {}", number));
        ASSERT_TRUE(LevelLoader::Instance().LoadLevel(number));
        check(LevelLoader::Instance().Current());
    }
}

// Contains comes first because a cell off the grid has no entry in mapValue, so callers may pass
// cells beyond the edge. A mapValue of 0 is a hole.
bool HasCell(const LevelData& level, CellCoord cell) {
    return level.Contains(cell) && level.mapValue[level.IndexOf(cell)] != 0;
}

// Has no bounds check, so the cell must be on the grid.
ItemType KindAt(const LevelData& level, CellCoord cell) {
    return level.itemLayerData[level.IndexOf(cell)];
}

// Indices run row by row: with 9 columns, index 11 is row 1, column 2.
Cells CellsOf(const LevelData& level) {
    Cells cells;
    for (int index = 0; index < level.CellCount(); ++index) {
        if (level.mapValue[index] != 0) cells.insert({index / level.column, index % level.column});
    }
    return cells;
}

// A branching portal takes precedence over a single one from the same cell; a cell with neither
// gives an empty list.
std::vector<CellCoord> PortalExitsFrom(const LevelData& level, CellCoord cell) {
    const auto branching = std::ranges::find(level.dictMultipleFromTo, cell, &BranchingPortal::from);
    if (branching != level.dictMultipleFromTo.end()) return branching->to;
    const auto single = std::ranges::find(level.fromToDict, cell, &Portal::from);
    return single == level.fromToDict.end() ? std::vector<CellCoord>{} : std::vector{single->to};
}

// A wall is a pair of cells in either order, hence the permutation test, and it blocks both
// directions.
bool IsOpen(const LevelData& level, CellCoord a, CellCoord b) {
    return std::ranges::none_of(level.barData, [&](const auto& wall) {
        return std::ranges::is_permutation(wall, std::array{a, b});
    });
}

/// The cells that a piece can fall to from `starts` once all that can be cleared is gone. It passes through
/// at least one cell, so a start is among them only when the way leads back to it.
Cells Downstream(const LevelData& level, std::vector<CellCoord> starts, bool slides) {
    Cells reached;
    while (!starts.empty()) {
        const CellCoord cell = starts.back();
        starts.pop_back();
        // A factory can be reached but nothing goes on from it, even when it is a start.
        if (KindAt(level, cell) == ItemType::Factory) continue;

        std::vector<CellCoord> next = PortalExitsFrom(level, cell);
        const CellCoord below{cell.row + 1, cell.column};
        if (IsOpen(level, cell, below)) next.push_back(below);
        for (const int column : {cell.column - 1, cell.column + 1}) {
            const CellCoord beside{cell.row, column}, aslant{below.row, column};
            // A slide takes one of two routes: down and then sideways, or sideways and then down.
            // Both steps of one route must be free of walls; a hole on the route does not count
            // against it.
            const bool wayRound = (IsOpen(level, cell, below) && IsOpen(level, below, aslant)) ||
                                  (IsOpen(level, cell, beside) && IsOpen(level, beside, aslant));
            if (slides && wayRound) next.push_back(aslant);
        }
        for (const CellCoord to : next) {
            // A reached cell is queued only once, so a circle of portals cannot keep the loop
            // running. HasCell also drops targets off the grid, such as those below the last row.
            if (HasCell(level, to) && reached.insert(to).second) starts.push_back(to);
        }
    }
    return reached;
}

std::vector<CellCoord> SpawnersOf(const LevelData& level) {
    std::vector<CellCoord> spawners;
    for (const int index : level.spawnerTileData) {
        spawners.push_back({index / level.column, index % level.column});
    }
    return spawners;
}

TEST(ShippedLevels, FitTheScreenAndAskForWhatCanBeCounted) {
    ForEachLevel([](const LevelData& level) {
        using enum GameTargetType;
        EXPECT_THAT((std::array{level.row, level.column}), testing::Each(AllOf(Ge(5), Le(9))));
        EXPECT_THAT(level.moves, AllOf(Ge(15), Le(level.timeMode ? 99 : 45)));
        EXPECT_THAT(level.gameTargetData.size(), AllOf(Ge(1u), Le(4u)));
        EXPECT_THAT(ConfigReader::ReadConfig(level.level), testing::HasSubstr("[magic_charge_need]"));
        // Levels 12 to 34, both included, must have a list, and levels such as 11 and 35 must not.
        EXPECT_EQ(level.magicSelectList.empty(), level.level < 12 || level.level > 34);

        std::set<std::string> icons;
        for (const GameTarget& target : level.gameTargetData) {
            EXPECT_GT(target.amount, 0);
            EXPECT_TRUE(icons.insert(target.spritePath).second) << "wanted twice: " << target.spritePath;
            EXPECT_TRUE(target.type != Cookie || target.color <= level.ColorCount);
        }
        EXPECT_FALSE(level.FindTarget(Cookie) && (level.FindTarget(Line) || level.FindTarget(Bomb)))
            << "a special counts for only one of the two";

        const bool hidesBears =
            ConfigReader::ReadConfig(level.level).find("[jelly_bear]") != std::string::npos;
        // Holds both ways: a bear target needs the section, and the section needs the target.
        EXPECT_EQ(level.FindTarget(Bear) != nullptr, hidesBears);
    });
}

// Walks the ways down twice: from the spawners with slides, to see that refills get everywhere,
// and from each cell without slides, so that a cat can get out by straight falls and portals
// alone.
TEST(ShippedLevels, EveryCellRefillsAndEveryCatHasAWayOut) {
    ForEachLevel([](const LevelData& level) {
        const std::vector<CellCoord> spawners = SpawnersOf(level);
        Cells refilled = Downstream(level, spawners, true);
        // Without this, a spawner that nothing else feeds would count as not refilled.
        refilled.insert(spawners.begin(), spawners.end());

        for (const CellCoord cell : CellsOf(level)) {
            SCOPED_TRACE(fmt::format("row {} from the top, column {}", cell.row, cell.column));
            EXPECT_TRUE(refilled.contains(cell));
            Cells way = Downstream(level, {cell}, false);
            // Must come before the cell itself is inserted into `way` below, or it would fail for
            // each cell that gets there.
            EXPECT_FALSE(way.contains(cell)) << "the portals make a loop";
            if (!level.FindTarget(GameTargetType::Cat)) continue;

            EXPECT_EQ(level.CellCount(), 81);
            way.insert(cell);
            EXPECT_TRUE(
                std::ranges::any_of(level.mapExitData, [&](CellCoord exit) { return way.contains(exit); }));
        }
    });
}

TEST(ShippedLevels, NothingLiesWhereItJamsTheGame) {
    ForEachLevel([](const LevelData& level) {
        Cells onRoads;
        for (const std::vector<CellCoord>& road : level.roadData) {
            for (const CellCoord cell : road) {
                EXPECT_TRUE(onRoads.insert(cell).second) << "roads overlap";
                EXPECT_NE(KindAt(level, cell), ItemType::Factory) << "the road never moves";
            }
        }

        Cells covered;
        for (const CoveringData& covering : level.screenConfigData.coveringData) {
            EXPECT_LT(covering.wantedColor, level.ColorCount);
            for (int part = 0; part < covering.width * covering.height; ++part) {
                // `rowIndex` counts from the bottom row, and parts run rightwards and then
                // upwards. In a 9-row level, a 2 by 2 covering with rowIndex 2 and columnIndex 3
                // has part 0 at row 6, column 3 and part 3 at row 5, column 4.
                const CellCoord cell{level.row - 1 - covering.rowIndex - part / covering.width,
                                     covering.columnIndex + part % covering.width};
                // Stops this level's checks here, because KindAt below must not index a cell off
                // the grid.
                ASSERT_TRUE(HasCell(level, cell));
                EXPECT_TRUE(covered.insert(cell).second) << "coverings overlap";
                EXPECT_THAT(KindAt(level, cell),
                            testing::Not(testing::AnyOf(ItemType::Cake, ItemType::FiveLayerCake)));
            }
        }

        for (const CellCoord cell : CellsOf(level)) {
            const int index = level.IndexOf(cell);
            // An empty layer vector means that the level has no such layer, so that must be ruled
            // out before indexing.
            const bool locked = !level.lockLayerData.empty() && level.lockLayerData[index] != LockType::None;
            const bool jellied =
                !level.jellyLayerData.empty() && level.jellyLayerData[index] != JellyType::None;
            if (KindAt(level, cell) == ItemType::Monster) {
                EXPECT_TRUE(HasCell(level, {cell.row - 1, cell.column}) && !locked);
            }
            if (KindAt(level, cell) == ItemType::Factory) {
                EXPECT_FALSE(jellied || level.FindTarget(GameTargetType::Footcloth))
                    << "nothing is matched there";
            }
            EXPECT_NE(level.hideConfigItemLayerData[index], ItemType::Cake);
            EXPECT_TRUE(!IsMoveStaticStone(level.hideConfigItemLayerData[index]) || level.CellCount() == 81);
        }
    });
}

// Carries state from one level to the next, so it depends on ForEachLevel going in number order. A
// screen together with its goal must be unique among all levels, while shape and goal on their own
// need only differ from the level before.
TEST(ShippedLevels, NoTwoAreTheSameAndNeighboursDiffer) {
    std::set<std::string> screens;
    std::vector<int> lastShape;
    std::set<std::string> lastGoal;
    ForEachLevel([&](const LevelData& level) {
        std::set<std::string> goal;
        for (const GameTarget& target : level.gameTargetData) goal.insert(target.spritePath);

        const std::string text = ConfigReader::ReadConfig(level.level);
        const std::string_view screen = ConfigReader::ReadKey(text, "screen").value();
        EXPECT_TRUE(screens.insert(fmt::format("{}{}", screen, fmt::join(goal, ""))).second);
        // std::exchange hands back the previous level's value while storing this one; level 1 is
        // compared with an empty value.
        EXPECT_NE(std::exchange(lastShape, level.mapValue), level.mapValue);
        EXPECT_NE(std::exchange(lastGoal, goal), goal);
    });
}

TEST(ShippedLevels, TheTestLevelsLoad) {
    const TestGame game;
    LevelLoader::Instance().source.useTestScreen = true;
    for (int number = 1; number <= 4; ++number) EXPECT_TRUE(LevelLoader::Instance().LoadLevel(number));
}

}  // namespace
}  // namespace Korvane::Vardelle
