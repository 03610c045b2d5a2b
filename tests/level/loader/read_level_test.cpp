/*
 * Checks the LevelData that ReadLevel makes from accepted texts. The first group takes
 * EverySection apart into settings, pieces, ground, targets and hidden pieces, and the second
 * varies a PlainLevel to pin down one reading rule at a time. Cell lists run row by row from the
 * top left, so on the five by five board index 13 is row 2, column 3. Many expected values come
 * from several sections together, because tools, timers and layer grids change what a symbol
 * becomes.
 */
#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "level/level_texts.h"

namespace Korvane::Vardelle {
namespace {

using namespace level_texts;
using enum ItemType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;
using Cell = CellCoord;
using Target = GameTargetType;

/// The entries of a per-cell list that are not zero, by cell index.
template <class T>
std::map<int, int> Marks(const std::vector<T>& layer) {
    // Leaving out zeros keeps an expectation down to the marked cells, but it also hides the
    // list's length: an empty layer and one full of zeros give the same map.
    std::map<int, int> marks;
    for (int index = 0; index < std::ssize(layer); ++index) {
        if (layer[index] != T{}) marks[index] = static_cast<int>(layer[index]);
    }
    return marks;
}

// FieldsAre goes by the order in which the target's fields are declared, so a new or moved field
// has to be matched here. The parameters are ordered differently, with itemType last because few
// targets need it.
auto IsTarget(Target type, int color, int amount, std::string icon, ItemType itemType = None) {
    return FieldsAre(type, itemType, color, amount, 0, 0, icon);
}

TEST(LevelWithEverySection, HasItsSettingsAndTutorial) {
    const LevelData level = Read(EverySection());
    EXPECT_THAT(
        std::tuple(level.row, level.column, level.ColorCount, level.moves, level.timeMode, level.timeTotal),
        FieldsAre(5, 5, 4, 25, true, 90));
    EXPECT_EQ(level.TargetScore, 20000);
    EXPECT_EQ(level.magicChargePoint, 300);
    // The list holds a number for each name in the order of the text: beforesame gives 2 and
    // beforelineline gives 0.
    EXPECT_THAT(level.magicSelectList, ElementsAre(2, 0));
    EXPECT_EQ(level.ratioDict, (SpawnWeights{{"radio_egg_0", 25}, {"radio_fruit_12", 10}}));

    EXPECT_TRUE(level.hasHelp);
    EXPECT_EQ(level.helpImage, "swap.png");
    EXPECT_THAT(Marks(level.helpScreen), ElementsAre(Pair(1, 1), Pair(2, 1)));
    EXPECT_THAT(level.helpPointsList, ElementsAre(Cell{0, 1}, Cell{0, 2}));
    EXPECT_EQ(level.helpMagic, "hammer");
    EXPECT_EQ(level.helpMagicPoint, (Cell{2, 0}));
}

// A symbol digit is one less than the kind's number, and the tool grid refines it: 0 with tool 1
// gives Cookie1RowBreaker, 3 with tool 11 gives Egg4. A timer makes its cell a timebomb. G and M
// stand in the lower left cell of a two by two block, so the G at index 20 also fills 21, 15 and
// 16, whatever their own symbols say.
TEST(LevelWithEverySection, HasItsPieces) {
    const LevelData level = Read(EverySection());
    // clang-format off
    EXPECT_THAT(level.itemLayerData, ElementsAreArray({
        None,        Cookie1RowBreaker, Butterfly2,    Timebomb,      Cat1,
        Timebomb,    Egg4,              CookieRainbow, Factory,       Monster,
        Stone2Layer, Chocolate,         Coconut2Layer, HardStone,     FireflyBox,
        Cake,        Cake,              FiveLayerCake, FiveLayerCake, None,
        Cake,        Cake,              FiveLayerCake, FiveLayerCake, MoveStaticStone3}));
    // clang-format on
    const auto record = [&](int index) {
        const ItemData& data = level.itemDetailedInfomation[index];
        return std::tuple(data.type, data.color, data.layerNumber, data.isOriginalRandom);
    };
    // An ordinary piece leaves its record at the defaults. The timebomb written on a 2 has colour
    // 3, while the one on a * has colour -1 and is marked as random.
    EXPECT_THAT(record(1), FieldsAre(None, -1, -1, false));
    EXPECT_THAT(record(3), FieldsAre(Timebomb, 3, -1, false));
    EXPECT_THAT(record(5), FieldsAre(Timebomb, -1, -1, true));
    EXPECT_THAT(record(8), FieldsAre(Factory, 2, -1, false));
    EXPECT_THAT(record(11), FieldsAre(Chocolate, 99, 2, false));
    EXPECT_THAT(record(13), FieldsAre(HardStone, 99, 4, false));
    EXPECT_THAT(record(14), FieldsAre(FireflyBox, 99, 3, false));
    // Movable oil is kept in the record beside the piece, so the cell still counts as Cat1.
    EXPECT_EQ(level.itemDetailedInfomation[4].movableOil.value().layerNumber, 2);
    EXPECT_THAT(Marks(level.timebombValue), ElementsAre(Pair(3, 15), Pair(5, 9)));
    EXPECT_THAT(
        level.CakeBlocks,
        ElementsAre(FieldsAre(Cell{4, 0}, ElementsAre(Cell{4, 0}, Cell{4, 1}, Cell{3, 0}, Cell{3, 1}))));
    EXPECT_THAT(level.FiveLayerBombs, ElementsAre(FieldsAre(Cell{4, 2}, testing::_)));
}

TEST(LevelWithEverySection, HasItsGroundAndLayers) {
    const LevelData level = Read(EverySection());
    EXPECT_THAT(std::span(level.tileLayerData).first(3),
                ElementsAre(TileType::None, TileType::LightTile, TileType::DarkTile));
    EXPECT_THAT(level.spawnerTileData, ElementsAre(1, 2, 5));
    EXPECT_THAT(level.roadData, ElementsAre(ElementsAre(Cell{1, 1}, Cell{1, 2}, Cell{1, 3})));
    EXPECT_THAT(level.fromToDict, ElementsAre(Portal{.from = {4, 4}, .to = {0, 3}}));
    EXPECT_FALSE(level.fromOneToMulti);
    EXPECT_THAT(level.mapExitData, ElementsAre(Cell{4, 4}));
    EXPECT_THAT(level.barData, ElementsAre(ElementsAre(Cell{0, 1}, Cell{0, 2})));
    EXPECT_THAT(level.screenConfigData.coveringData, ElementsAre(CoveringData{3, 0, 2, 1, 4, 12}));

    // The grid marks indices 0, 1, 2 and 6. Index 0 is a hole and index 6 is the road cell {1, 1},
    // which leaves two.
    EXPECT_THAT(Marks(level.jellyLayerData), ElementsAre(Pair(1, 2), Pair(2, 1)))
        << "none in holes or on roads";
    // Of the marks at 0, 1, 8 and 10, those on the hole, the factory and the stone are dropped.
    EXPECT_THAT(Marks(level.lockLayerData), ElementsAre(Pair(1, 1)))
        << "none in holes, on factories or stones";
    EXPECT_THAT(Marks(level.oilLayerData), ElementsAre(Pair(2, 2)));
    EXPECT_THAT(Marks(level.footclothValue), ElementsAre(Pair(5, 1), Pair(6, 1)));
    // The text has a capital A, and the type is stored in lower case.
    EXPECT_EQ(level.bearLayerData.at(1).type, 'a');
}

// Automatic targets have colour -1 and an amount taken from the board, so the stated 9 for stone
// or oil does not appear. The firefly amount of 3 is the box's layers. Lock and firefly are listed
// twice, once automatic and once as stated. The footcloth's 22 fits 25 cells less one hole and two
// covered cells. Cookie keys count from 0, so s3 is colour 4, and the negative amount for s0
// yields no target.
TEST(LevelWithEverySection, ListsItsTargetsInTheFixedOrder) {
    const LevelData level = Read(EverySection());
    // The automatic oil target is on even though its tag is written with a minus.
    EXPECT_TRUE(level.AutoOilTarget);
    EXPECT_THAT(level.gameTargetData,
                ElementsAreArray({
                    IsTarget(Target::Footcloth, 99, 22, "Prefabs/Items/footcloth"),
                    IsTarget(Target::Firefly, -1, 3, "Prefabs/Items/target_fish"),
                    IsTarget(Target::Stone, -1, 1, "Prefabs/Items/stone1"),
                    IsTarget(Target::Coconut, -1, 1, "Prefabs/Items/move_stone1"),
                    IsTarget(Target::HardStone, -1, 1, "Prefabs/Items/hard_stone_target_sprite"),
                    IsTarget(Target::Oil, -1, 1, "Prefabs/Items/Oil1"),
                    IsTarget(Target::Lock, -1, 1, "Prefabs/Items/lock1"),
                    IsTarget(Target::MoveStaticStone, -1, 1, "Prefabs/Items/move_static_stone_target_sprite"),
                    IsTarget(Target::Cookie, 4, 15, "Sprites/f3"),
                    IsTarget(Target::Cat, 1, 8, "Prefabs/Items/f12", Cat1),
                    IsTarget(Target::Cat, 2, 7, "Prefabs/Items/f13", Cat2),
                    IsTarget(Target::Lock, 99, 6, "Prefabs/Items/lock1"),
                    IsTarget(Target::Chocolate, 99, 5, "Sprites/chocolate1"),
                    IsTarget(Target::Firefly, 99, 4, "Prefabs/Items/target_fish"),
                    IsTarget(Target::Bomb, 99, 3, "Prefabs/Target/target_bomb"),
                    IsTarget(Target::Line, 99, 2, "Prefabs/Target/target_Line"),
                    IsTarget(Target::Same, 99, 1, "Prefabs/Target/target_same"),
                    IsTarget(Target::Bear, 99, 1, "Prefabs/JellyBear/jellybear"),
                }));
}

// Taking a piece changes the level: the second call for index 11 finds nothing. That piece
// combines the hidden symbol 3 with tool 2 from the hidden tool grid.
TEST(LevelWithEverySection, GivesEachHiddenPieceOnceAndChocolateWithItsLayers) {
    LevelData level = Read(EverySection());
    EXPECT_EQ(level.TakeHiddenItem(0), None) << "no stone in a hole";
    EXPECT_EQ(level.TakeHiddenItem(1), MoveStaticStone2);
    EXPECT_EQ(level.TakeHiddenItem(9), CookieRandom) << "M is no hidden code";
    EXPECT_EQ(level.TakeHiddenItem(11), Cookie4ColumnBreaker);
    EXPECT_EQ(level.TakeHiddenItem(11), None);
    EXPECT_EQ(level.TakeHiddenItem(24), None) << "past the hidden text's last line";
    for (const auto& [index, layers] : {std::pair{10, 2}, {12, 1}}) {
        EXPECT_EQ(level.TakeHiddenItem(index), Chocolate);
        EXPECT_EQ(level.itemDetailedInfomation[index].layerNumber, layers);
    }
}

TEST(ReadLevel, LeavesAbsentLayersEmpty) {
    // A time_total of 0 counts as no time limit, and help_points alone is enough for hasHelp.
    const LevelData level = Read(
        {.config = Section("time_total", "0"), .other = Section("help", Section("help_points", "0,0 0,1"))});
    EXPECT_FALSE(level.timeMode);
    EXPECT_TRUE(level.jellyLayerData.empty() && level.lockLayerData.empty() && level.oilLayerData.empty());
    EXPECT_TRUE(level.hasHelp && level.helpImage.empty() && level.helpScreen.empty());
    EXPECT_THAT(level.gameTargetData, IsEmpty());
}

// The surplus line is the first one, so the board's rows are 0000, 0110 and 1111. No cell is named
// as a spawner, and the first row with cells is row 1, which gives 1 * 4 + 1 = 5 and 6.
TEST(ReadLevel, DropsASurplusMapLineAndSpawnsInTheFirstRowThatHasCells) {
    const LevelData level = Read({.screen = Section("map", "1111\n0000\n0110\n1111")});
    EXPECT_THAT(level.spawnerTileData, ElementsAre(5, 6));
}

TEST(ReadLevel, ToolsDrawFromAllColoursExceptForVisibleEggs) {
    std::set<ItemType> breakers, bombs, eggs, hiddenEggs;
    // Tools 1, 4 and 11 lie on * cells of a level with three colours. The hidden cell needs its
    // own * for the hidden tool to work on.
    const PlainLevel plain{.screen = Section("tool", "1,4,11"),
                           .hiddenScreen = Section("symbol", "*,Z,Z,Z") + Section("tool", "11,0,0,0")};
    // With a hundred seeds, each of six evenly drawn colours is all but certain to turn up, and as
    // the seeds are fixed the result does not change between runs.
    for (unsigned seed = 0; seed < 100; ++seed) {
        const LevelData level = Read(plain, seed);
        breakers.insert(level.itemLayerData[0]);
        bombs.insert(level.itemLayerData[1]);
        eggs.insert(level.itemLayerData[2]);
        hiddenEggs.insert(level.hideConfigItemLayerData[0]);
    }
    // All six colours appear despite the level's three. The visible eggs keep to the three, while
    // the hidden ones do not.
    EXPECT_THAT(breakers, testing::AllOf(testing::SizeIs(6), testing::Each(testing::Truly(IsRomBreaker))));
    EXPECT_THAT(bombs, ElementsAre(Cookie4BombBreaker));
    EXPECT_THAT(eggs, ElementsAre(Egg1, Egg2, Egg3));
    EXPECT_THAT(hiddenEggs, ElementsAre(Egg1, Egg2, Egg3, Egg4, Egg5, Egg6));
}

TEST(ReadLevel, ARoadLineWithAnOddNumberOfFieldsEndsTheRoads) {
    // The second line has three fields, so reading stops there and the well-formed third line is
    // not used either.
    EXPECT_THAT(Read({.screen = Section("road", "0,0,0,1\n1,0,1\n2,0,2,1")}).roadData, testing::SizeIs(1));
}

TEST(ReadLevel, ASourceNamedTwiceMakesAllPortalsBranching) {
    // Text cell 0,1 is the source in the first two lines, leading to {0, 1} and {0, 2}.
    const LevelData level = Read({.screen = Section("from", "2 1 0 1\n2 2 0 1\n2 3 0 3")});
    EXPECT_TRUE(level.fromOneToMulti);
    // The plain list keeps the portal read before the repeat. The branching list holds every
    // source, even {2, 3}, which has a single destination.
    EXPECT_THAT(level.fromToDict, ElementsAre(Portal{{2, 1}, {0, 1}}));
    EXPECT_THAT(level.dictMultipleFromTo,
                ElementsAre(BranchingPortal{{2, 1}, {{0, 1}, {0, 2}}}, BranchingPortal{{2, 3}, {{0, 3}}}));
}

TEST(ReadLevel, ACakeWrittenInFullIsOneAndACakeWithoutRoomIsARandomPiece) {
    // The four G in the lower left form one cake. The G at index 0 has no row above it and the one
    // at index 11 no column to its right, so neither finds room for a block.
    const LevelData level = Read({.screen = Section("symbol", "G,0,0,0\nG,G,0,0\nG,G,0,G")});
    EXPECT_THAT(level.CakeBlocks, testing::SizeIs(1));
    EXPECT_EQ(std::ranges::count(level.itemLayerData, Cake), 4);
    EXPECT_EQ(level.itemLayerData[0], CookieRandom);
    EXPECT_EQ(level.itemLayerData[11], CookieRandom);
}

TEST(ReadLevel, ABearNeedsJellyOnEveryCellAndNoOtherBearUnderIt) {
    const auto targets = [](std::string_view jelly) {
        return Read({.screen = Section("jelly", jelly) + Section("jelly_bear", "0000\n0a00\nb000")})
            .gameTargetData;
    };
    // Two letters are written but one bear is counted, and with a bear on the board no jelly
    // target is listed.
    EXPECT_THAT(targets("0000\n1111\n1121"),
                ElementsAre(IsTarget(Target::Bear, 99, 1, "Prefabs/JellyBear/jellybear")));
    // Taking away the jelly at {1, 3} leaves no bear, and the jelly becomes the target. The amount
    // counts cells, 3 + 4 = 7, so the cell with two layers counts once.
    EXPECT_THAT(targets("0000\n1110\n1121"),
                ElementsAre(IsTarget(Target::Jelly, 99, 7, "Prefabs/JellyBear/jelly1")));
    EXPECT_THAT(targets(""), IsEmpty());
}

TEST(ReadLevel, AStatedStoneTargetCountsWhenTheAutomaticOneIsOffButNotBesideAFinishedCloth) {
    // The minus turns the automatic stone target off. With it on, the two A stones would be
    // counted from the board instead of the stated 12.
    PlainLevel plain{.screen = Section("symbol", "A,A,*,*\n*,*,*,*\n*,*,*,*"),
                     .target = "[-target_stone_0_auto]" + Section("target_stone_0", "12")};
    EXPECT_THAT(Read(plain).gameTargetData,
                ElementsAre(IsTarget(Target::Stone, 0, 12, "Prefabs/Items/stone1")));

    // The cloth covers all twelve cells, so none of it is left to lay.
    plain.screen += Section("footcloth", "1111\n1111\n1111");
    // FindTarget returns a pointer, and the level it is called on is a temporary that ends with
    // this statement, so the result must not be kept.
    EXPECT_EQ(Read(plain).FindTarget(Target::Stone), nullptr);
}

}  // namespace
}  // namespace Korvane::Vardelle
