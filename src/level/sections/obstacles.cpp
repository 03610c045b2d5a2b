/*
 * Adds the layers under and over the pieces, and the blockers that replace them. Coats (jelly, oil
 * and locks) become layers of their own; timebombs and blockers rewrite the piece and its detailed
 * record. The order matters: jelly needs the roads, locks need the pieces, and blockers come after
 * locks so that they can remove them. Movable oil comes last of those that touch the record, since
 * placing a blocker replaces the whole of it.
 */
#include <algorithm>

#include "level/sections/cells.h"
#include "level/sections/sections.h"
#include "level/text/config_reader.h"
#include "level/text/piece_codes.h"

namespace Korvane::Vardelle::LevelSections {
namespace {

using namespace ConfigReader;

// The most layers for which there is a picture.
constexpr int kMaxCoatLayers = 2;  // Jelly, oil and locks.
constexpr int kMaxHardStoneLayers = 5;
constexpr int kMaxMovableOilLayers = 5;

/// Turns layer counts into jelly, oil or locks, leaving out the cells that `isBare` names.
template <class Coat, class IsBare>
std::vector<Coat> ToCoats(const std::vector<int>& layers, IsBare isBare) {
    std::vector<Coat> coats;
    for (int index = 0; index < std::ssize(layers); ++index) {
        // A bare cell becomes 0 before the range check, so an odd number there is dropped rather
        // than refused.
        const int count = isBare(index) ? 0 : RequireRange("layer count", layers[index], 0, kMaxCoatLayers);
        // The count is cast as it stands, so each coat type must number its values by layers.
        coats.push_back(static_cast<Coat>(count));
    }
    return coats;
}

// LoadLock drops the lock from the kinds refused here, instead of rejecting the level.
bool CanBeLocked(ItemType kind) {
    return !IsStone(kind) && !IsMoveStaticStone(kind) && kind != ItemType::Cake &&
           kind != ItemType::Chocolate;
}

void RemoveLock(LevelData& level, int index) {
    // The layer is empty when the level has no locks, and must not be indexed then.
    if (!level.lockLayerData.empty()) level.lockLayerData[index] = LockType::None;
}

void PlaceBlocker(LevelData& level, int index, const ItemData& blocker) {
    level.itemLayerData[index] = blocker.type;
    // Replaces the whole record, so nothing that an earlier step noted for this cell survives.
    level.itemDetailedInfomation[index] = blocker;
    RemoveLock(level, index);
}

}  // namespace

void LoadJelly(LevelData& level, std::string_view text) {
    auto layers = FitToBoard(level, ParseMatrix(text));
    for (int index = 0; index < std::ssize(layers); ++index) {
        // Done before the test below, so that a level whose only jelly lies on roads counts as
        // having none.
        if (level.bRoadData[index]) layers[index] = 0;
    }
    // Also true for an absent section. The layer stays empty, which ClaimBearCells takes to mean
    // that bears need no cover.
    if (std::ranges::all_of(layers, [](int count) { return count == 0; })) return;
    level.jellyLayerData = ToCoats<JellyType>(layers, [&](int index) { return level.mapValue[index] == 0; });
}

void LoadOil(LevelData& level, std::string_view text) {
    level.oilLayerData =
        ToCoats<OilType>(ParseIntMatrix(text, level.row, level.column), [](int) { return false; });
}

void LoadLock(LevelData& level, std::string_view text) {
    level.lockLayerData = ToCoats<LockType>(ParseIntMatrix(text, level.row, level.column), [&](int index) {
        return level.mapValue[index] == 0 || !CanBeLocked(level.itemLayerData[index]);
    });
}

void LoadMatrixTimebomb(LevelData& level, std::string_view text) {
    const auto entries = FitToBoard<std::string_view>(level, ParseOpenRowLists(text, level.column), "0");
    level.timebombValue.assign(entries.size(), 0);
    for (int index = 0; index < std::ssize(entries); ++index) {
        const int counter = ParseInt(entries[index]);
        ItemType& kind = level.itemLayerData[index];
        // A zero leaves the piece alone, and so do cakes and stones whatever their counter. A
        // negative counter on another piece fails the range check.
        if (counter == 0 || kind == ItemType::Cake || IsStone(kind)) continue;

        level.timebombValue[index] = RequireRange("counter", counter, 1, kMaxTimebombCounter);
        ItemData& record = level.itemDetailedInfomation[index];
        // The colour must be read before the next line overwrites `kind`, which refers to the
        // layer itself. A cookie of colour 3 becomes a timebomb of colour 3.
        record.color = IsCookie(kind) ? ColorOf(kind) : -1;
        record.type = kind = ItemType::Timebomb;
    }
}

void LoadFactory(LevelData& level, std::string_view text) {
    // The filler is 'z' because '0' is a colour here, and would put a factory on each cell that a
    // short section leaves out.
    const auto characters = FitToBoard(level, ParseMatrixString(text), 'z');
    for (int index = 0; index < std::ssize(characters); ++index) {
        if (characters[index] == 'z' || characters[index] == 'Z') continue;
        const int color = RequireRange("colour", ParseDigit(characters[index]), 0, kColorCount - 1);
        PlaceBlocker(level, index, {ItemType::Factory, color});
    }
}

void LoadHardStone(LevelData& level, std::string_view text) {
    const auto characters = FitToBoard(level, ParseMatrixString(text), '0');
    for (int index = 0; index < std::ssize(characters); ++index) {
        const char character = characters[index];
        if (level.mapValue[index] == 0 || !IsMatrixDigit(character) || character == '0') continue;
        // Checked only on tiles, so a count above five in a hole is ignored.
        const int layers = RequireRange("layer count", ParseDigit(character), 1, kMaxHardStoneLayers);
        PlaceBlocker(level, index, {ItemType::HardStone, kColorless, layers});
    }
}

void LoadFirefly(LevelData& level, std::string_view text) {
    const auto layers = FitToBoard(level, ParseMatrix(text));
    for (int index = 0; index < std::ssize(layers); ++index) {
        if (layers[index] == 0 || level.mapValue[index] == 0) continue;
        PlaceBlocker(level, index, {ItemType::FireflyBox, kColorless, layers[index]});
    }
}

void LoadMoveOil(LevelData& level, std::string_view text) {
    const auto layers = FitToBoard(level, ParseMatrix(text));
    for (int index = 0; index < std::ssize(layers); ++index) {
        // Factories must already be in the item layer for this test to spare them.
        if (layers[index] == 0 || level.itemLayerData[index] == ItemType::Factory) continue;
        RequireRange("layer count", layers[index], 1, kMaxMovableOilLayers);
        // The piece keeps its kind and the rest of its record; the oil is added to it.
        level.itemDetailedInfomation[index].movableOil = MovableOilData{layers[index]};
        RemoveLock(level, index);
    }
}

void LoadFootcloth(LevelData& level, std::string_view text) {
    level.footclothValue = FitToBoard(level, ParseMatrix(text));
}

}  // namespace Korvane::Vardelle::LevelSections
