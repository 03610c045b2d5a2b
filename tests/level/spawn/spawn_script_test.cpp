/*
 * Reads level texts and drains one cell's spawn script at a given number of used moves, comparing
 * the pieces it yields; a piece taken is used up, so later calls on the same script go on from
 * there.
 */
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "level/level_texts.h"

namespace Korvane::Vardelle {
namespace {

using namespace level_texts;
using enum ItemCreatorType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

std::vector<ItemCreator> TakeAll(CellNewData& script, int movesUsed) {
    std::vector<ItemCreator> spawns;
    while (const auto spawn = script.GetCreator(movesUsed)) spawns.push_back(*spawn);
    return spawns;
}

ItemCreator Plain(int color) {
    return {NormalCookie, {.color = color}};
}

TEST(SpawnScript, LaterQueuesWaitForTheirMoveAndForTheEarlierOnes) {
    ScreenConfigData scripts = Read(EverySection()).screenConfigData;
    EXPECT_EQ(scripts.GetCellNewData({0, 3}), nullptr);

    const ItemCreator coconut{Coconut, {.layer = 1}};
    EXPECT_THAT(
        TakeAll(*scripts.GetCellNewData({0, 1}), 5),
        ElementsAre(Plain(2), coconut, coconut, ItemCreator{Rainbow}, ItemCreator{Cat, {.color = 2}}));

    CellNewData& late = *scripts.GetCellNewData({0, 2});
    // At 14 moves nothing is due, by 24 only the time bomb is, and the next two pieces follow by
    // 29 and 30.
    EXPECT_THAT(TakeAll(late, 14), IsEmpty());
    EXPECT_THAT(TakeAll(late, 24), ElementsAre(ItemCreator{Timebomb, {.color = 3, .timer = 15}}));
    EXPECT_THAT(TakeAll(late, 29), ElementsAre(testing::Field(&ItemCreator::type, Bomb)));
    EXPECT_THAT(TakeAll(late, 30), ElementsAre(Plain(6)));
}

TEST(SpawnScript, ExpandsRepeatsAndPassesOverUnknownTokens) {
    // The leading `2,0` yields no piece, and a token's number is one lower than the colour:
    // REPEAT(2:0) gives colour 1 twice. A count of 0 gives nothing, and a REPEAT of three parts is
    // skipped.
    const std::pair<std::string_view, std::vector<ItemCreator>> cases[] = {
        {"2,0,REPEAT(2:0),REPEAT(1:1)", {Plain(1), Plain(1), Plain(2)}},
        {"2,0,REPEAT(0:0),REPEAT(1:1),REPEAT(1:2:3),3", {Plain(2), Plain(4)}},
        {"2,0,t1, T1,NULL,,x,A,12,81,0", {Plain(1)}},
    };
    for (const auto& [line, spawns] : cases) {
        LevelData level = Read({.screen = Section("new_cell_data", line)});
        EXPECT_THAT(TakeAll(*level.screenConfigData.GetCellNewData({0, 0}), 0), ElementsAreArray(spawns))
            << line;
    }
}

}  // namespace
}  // namespace Korvane::Vardelle
