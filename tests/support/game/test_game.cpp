/*
 * Enters test levels, waits for the board and reads it back as text. StartLevel has to come first,
 * as the other methods work on its board; after a move, Settle brings the board to rest so that
 * ItemAt, KindAt and Picture read a stable state. Picture joins the code of each node, and Settle
 * prints it when a check fails.
 */
#include "support/game/test_game.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/board.h"
#include "level/cells/node.h"
#include "level/cells/tile.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

std::string CodeOf(const Node& node) {
    using enum ItemType;
    // An empty cell that could hold an item differs from one that could not.
    if (!node.item) return node.CanStoreItem() ? "Z" : ".";
    const ItemType type = node.item->type;

    // Colours count from 1 and codes from 0, so a column breaker of colour 3 reads "2|". Zero
    // means no colour and goes on to the kinds below.
    if (const int color = ColorOf(type)) {
        const char* mark = IsRomBreaker(type)      ? "-"
                           : IsColumnBreaker(type) ? "|"
                           : IsBombBreaker(type)   ? "b"
                           : IsButterfly(type)     ? "f"
                           : IsEgg(type)           ? "e"
                                                   : "";
        return fmt::format("{}{}", color - 1, mark);
    }
    // The number in the family counts from 1, and the braces make a string of the one letter.
    if (IsStone(type)) return {"ABCDEF"[NumberInFamily(Stone1Layer, type) - 1]};
    if (IsCoconut(type)) return {"JKOPQ"[NumberInFamily(Coconut1Layer, type) - 1]};
    if (type == Chocolate) return node.item->layerNumber == 2 ? "I" : "H";

    const std::map<ItemType, std::string> codes{{CookieRainbow, "8"}, {Cat1, "X"}, {Cat2, "Y"},
                                                {Monster, "N"},       {Cake, "G"}, {FiveLayerCake, "M"}};
    return codes.contains(type) ? codes.at(type) : std::string{ToString(type)};
}

}  // namespace

TestGame::TestGame(const TestLevel& level, GameOptions options) : TestGame(std::move(options)) {
    StartLevel(level);
}

TestGame::~TestGame() {
    // Runs while the base class is still whole, so its faults can be taken.
    ExpectNoFaults(*this);
}

void TestGame::StartLevel(const TestLevel& level) {
    if (!EnterLevel(level.number, level.Text())) throw std::invalid_argument("the test's level was refused");
    Board& board = GetBoard();
    if (!level.refills) {
        // Done before the wait below, so that no step of the opening runs with spawners on.
        for (const Ref<Node>& node : board.nodes) node->tile->IsSpawner = false;
    }
    EXPECT_TRUE(WaitForOpening()) << "the level did not begin";
}

void TestGame::Settle() {
    // ASSERT leaves only this method; the calling test goes on.
    ASSERT_TRUE(WaitForRest()) << "the board did not come to rest: " << testing::PrintToString(Picture());
    // A shaken piece may still be swinging back to its centre.
    RunUntil([] { return !FindUnsoundness(); }, 1.5);
    // Asked again because the wait above may have run out, and this names what is unsound.
    EXPECT_EQ(FindUnsoundness(), std::nullopt) << testing::PrintToString(Picture());
}

int TestGame::TimesCalled(std::string_view hostCall) const {
    return static_cast<int>(std::ranges::count(host.calls, hostCall));
}

Ref<Item> TestGame::ItemAt(int row, int column) {
    return NodeAt({row, column}).item;
}

ItemType TestGame::KindAt(int row, int column) {
    const Ref<Item> item = ItemAt(row, column);
    return item ? item->type : ItemType::None;
}

std::vector<std::string> TestGame::Picture() {
    std::vector<std::string> lines;
    for (int row = 0; row < GetBoard().RowCount; ++row) {
        std::vector<std::string> codes;
        for (const Ref<Node>& node : GetBoard().GetRowNodes(row)) codes.push_back(CodeOf(*node));
        lines.push_back(fmt::format("{}", fmt::join(codes, " ")));
    }
    return lines;
}

}  // namespace Korvane::Vardelle
