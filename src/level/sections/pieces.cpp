/*
 * Turns the symbol sections into the starting pieces and the hidden ones. For both, codes are read
 * first, then stones of several layers are laid over them, and then tools turn pieces into bombs,
 * breakers and the like. LoadItems creates the two layers that the later steps change in place, so
 * it must run once, after the tiles are known. The hidden pieces follow the same path in
 * LoadHideConfig, but in layers of their own.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "level/sections/cells.h"
#include "level/sections/sections.h"
#include "level/text/config_reader.h"
#include "level/text/piece_codes.h"

namespace Korvane::Vardelle::LevelSections {
namespace {

using namespace ConfigReader;

constexpr int kMaxMoveStaticStoneLayers = 5;

/// The hidden stones are read as a square of this side, whatever the board's size.
constexpr int kHiddenStoneMatrixSide = 9;

/// The bomb tool gives this colour to whatever is not a plain piece of a fixed colour.
constexpr int kDefaultBombColor = 4;

// The layer count matters only when the type is chocolate; both callers ignore it otherwise.
struct Symbol {
    ItemType type;
    int chocolateLayers;
};

// Codes are read without regard to case, and an unknown one becomes a random cookie. In a hole,
// stones other than StoneOil vanish.
Symbol ParseSymbol(std::string_view code, bool isHole) {
    const std::string upper = engine::ToUpper(code);
    const ItemType type = ParsePieceCode(upper).value_or(ItemType::CookieRandom);
    if (isHole && IsStone(type) && type != ItemType::StoneOil) return {ItemType::None, 0};
    return {type, upper == "I" ? 2 : 1};
}

void PlaceMoveStaticStone(const LevelData& level, int index, int layers, ItemType& kind) {
    if (layers == 0 || level.mapValue[index] == 0) return;
    RequireRange("layer count", layers, 1, kMaxMoveStaticStoneLayers);
    // The layer count ends up in the kind itself, as a member of the stone family, and not in a
    // separate field.
    kind = NthOfFamily(ItemType::MoveStaticStone1, layers);
}

ItemType ApplyTool(std::string_view tool, ItemType kind, int eggColorCount, engine::Random& random) {
    // These two tools work on whatever is in the cell, stones included, so they stand before the
    // test for plain pieces. A bomb made from a cookie of colour 2 keeps colour 2; one made from a
    // stone gets colour 4.
    if (tool == "4") return BombBreakerOf(IsCookie(kind) ? ColorOf(kind) : kDefaultBombColor);
    if (tool == "5") return ItemType::CookieRainbow;
    if (!IsCookie(kind) && kind != ItemType::CookieRandom) return kind;

    // Draws only for a random piece, and only when a tool asks for a colour. Changing the order of
    // cells or tools therefore changes which piece gets which draw.
    const auto color = [&](int count) { return IsCookie(kind) ? ColorOf(kind) : random.Range(1, count + 1); };
    if (tool == "1") return RowBreakerOf(color(kColorCount));
    if (tool == "2") return ColumnBreakerOf(color(kColorCount));
    if (tool == "6") return ButterflyOf(color(kColorCount));
    if (tool == "11") return EggOf(color(eggColorCount));
    return kind;
}

void ApplyTools(const std::vector<std::string_view>& tools, std::vector<ItemType>& kinds, int eggColorCount,
                engine::Random& random) {
    // A short list leaves the remaining pieces as they are, and surplus tools are ignored.
    for (std::size_t index = 0; index < std::min(tools.size(), kinds.size()); ++index) {
        kinds[index] = ApplyTool(tools[index], kinds[index], eggColorCount, random);
    }
}

/// Returns whether the section names any cell.
bool LoadHideItems(LevelData& level, std::string_view text) {
    const auto codes = ParseMatrixString(text, level.row, level.column);
    for (std::size_t index = 0; index < codes.size(); ++index) {
        const auto [type, chocolateLayers] = ParseSymbol(codes[index], level.mapValue[index] == 0);
        // LoadBlocks groups only the starting pieces, so a five-layer cake has no block to belong
        // to here.
        level.hideConfigItemLayerData[index] =
            type == ItemType::FiveLayerCake ? ItemType::CookieRandom : type;
        if (type == ItemType::Chocolate) level.hideChocolateLayers[index] = chocolateLayers;
    }
    return !codes.empty();
}

void LoadHideMoveStaticStone(LevelData& level, std::string_view text) {
    const auto layers =
        FitToBoard(level, ParseIntMatrix(text, kHiddenStoneMatrixSide, kHiddenStoneMatrixSide));
    for (int index = 0; index < std::ssize(layers); ++index) {
        // FitToBoard has brought the 81 numbers to the cell count, so the index suits both layers.
        // On a board of 100 cells the last 19 are zeros, which place nothing.
        PlaceMoveStaticStone(level, index, layers[index], level.hideConfigItemLayerData[index]);
    }
}

void LoadHideTools(LevelData& level, std::string_view text, engine::Random& random) {
    const auto tools = ParseMatrixString(text, level.row, level.column);
    ApplyTools(tools, level.hideConfigItemLayerData, kColorCount, random);
}

}  // namespace

void LoadItems(LevelData& level, std::string_view text) {
    const auto codes = ParseMatrixString(text, level.row, level.column);
    if (std::ssize(codes) < level.CellCount()) {
        // The division gives whole lines: 70 codes in 9 columns are reported as 7 lines.
        throw FormatError(fmt::format("has {} lines, {} are needed", codes.size() / level.column, level.row));
    }
    for (int index = 0; index < level.CellCount(); ++index) {
        const bool isHole = level.mapValue[index] == 0;
        auto [type, chocolateLayers] = ParseSymbol(codes[index], isHole);
        // A cake cannot stand in a hole, and becomes a random piece as it does when LoadBlocks
        // finds no room.
        if (isHole && (type == ItemType::Cake || type == ItemType::FiveLayerCake)) {
            type = ItemType::CookieRandom;
        }

        level.itemLayerData.push_back(type);
        level.itemDetailedInfomation.push_back(
            type == ItemType::Chocolate ? ItemData{type, kColorless, chocolateLayers}
                                        : ItemData{.isOriginalRandom = type == ItemType::CookieRandom});
    }
}

void LoadMoveStaticStone(LevelData& level, std::string_view text) {
    const auto layers = FitToBoard(level, ParseMatrix(text));
    for (int index = 0; index < std::ssize(layers); ++index) {
        ItemType& kind = level.itemLayerData[index];
        // Cakes are spared so that their blocks can still be formed from the item layer.
        if (kind != ItemType::Cake) PlaceMoveStaticStone(level, index, layers[index], kind);
    }
}

void LoadTools(LevelData& level, std::string_view text, engine::Random& random) {
    // Eggs made from random pieces draw from the level's own number of colours; the hidden ones
    // draw from kColorCount.
    ApplyTools(ParseMatrixStringV2(text), level.itemLayerData, level.ColorCount, random);
}

void LoadHideConfig(LevelData& level, std::string_view hiddenScreen, engine::Random& random) {
    // Both layers get their full size before anything is read, so they can be indexed by cell even
    // when there are no hidden pieces.
    level.hideConfigItemLayerData.assign(level.CellCount(), ItemType::None);
    level.hideChocolateLayers.assign(level.CellCount(), 1);
    if (!ReadSection(hiddenScreen, "symbol", [&](auto text) { return LoadHideItems(level, text); })) return;
    ReadSection(hiddenScreen, "move_static_stone", [&](auto text) { LoadHideMoveStaticStone(level, text); });
    // Tools come after the stones because a bomb or rainbow tool replaces a stone; in the other
    // order the stone would win.
    ReadSection(hiddenScreen, "tool", [&](auto text) { LoadHideTools(level, text, random); });
}

}  // namespace Korvane::Vardelle::LevelSections
