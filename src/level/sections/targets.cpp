/*
 * Fills a level's list of targets and its score goal, partly from the sections of a target text
 * and partly from counts over the level's own layers. The steps run in a fixed order: footcloth,
 * counted targets, plain pieces by colour, then the table of keys. Later steps look at the list
 * built so far, because an entry already there can make a key yield. The counts read the layers,
 * so these must be filled beforehand. The jelly or bear target comes from a separate call that
 * appends to the same list.
 */
#include <algorithm>

#include <fmt/core.h>

#include "level/sections/sections.h"
#include "level/text/config_reader.h"
#include "shell/config/configure.h"
#include "shell/config/paths/numbered.h"

namespace Korvane::Vardelle::LevelSections {
namespace {

using namespace ConfigReader;
using Type = GameTargetType;

// A higher goal is lowered to this, so a text that asks for 25000 gives 20000.
constexpr int kMaxTargetScore = 20000;

/// The colour of a target whose amount was counted on the board.
constexpr int kCountedColor = -1;

/// When a target's key is passed over.
enum class Yields { Never, ToItsKind, ToItsKindOrAFinishedTarget };

// The key and the icon are views, so a row must not outlive the strings behind them. AddTarget
// copies the icon into the level.
struct TargetKey {
    std::string_view key;
    Type type;
    int color;
    std::string_view icon;
    Yields yields = Yields::Never;
    ItemType itemType = ItemType::None;
};

/// In the order in which the targets are listed, after those for plain pieces.
constexpr TargetKey kTargetKeys[] = {
    {"target_stone_0", Type::Stone, 0, Configure::Stone1, Yields::ToItsKindOrAFinishedTarget},
    {"target_oil", Type::Oil, 0, Configure::Oil1, Yields::ToItsKindOrAFinishedTarget},
    {"target_movestone", Type::Coconut, 0, Configure::Coconut1, Yields::ToItsKind},
    {"target_s12", Type::Cat, 1, Configure::Cat1, Yields::Never, ItemType::Cat1},
    {"target_s13", Type::Cat, 2, Configure::Cat2, Yields::Never, ItemType::Cat2},
    {"target_lock", Type::Lock, kColorless, Configure::Lock1},
    {"target_chocolate", Type::Chocolate, kColorless, Configure::chocolate1},
    {"target_firefly", Type::Firefly, kColorless, Configure::FireflyPrefab},
    {"target_bomb", Type::Bomb, kColorless, Configure::TargetBombPrefab},
    {"target_line", Type::Line, kColorless, Configure::TargetLinePrefab},
    {"target_same", Type::Same, kColorless, Configure::TargetSamePrefab},
    {"target_move_static_stone", Type::MoveStaticStone, 0, Configure::TargetSpriteMoveStaticStone,
     Yields::ToItsKind},
};

void AddTarget(LevelData& level, Type type, int color, int amount, std::string_view icon,
               ItemType itemType = ItemType::None) {
    level.gameTargetData.push_back({.type = type,
                                    .itemType = itemType,
                                    .color = color,
                                    .amount = amount,
                                    .spritePath = std::string{icon}});
}

// The other functions here add positive amounts, so a 0 comes from LoadFootclothTarget, when the
// cloth already covers as many cells as the map has filled.
bool HasFinishedTarget(const LevelData& level) {
    return std::ranges::count(level.gameTargetData, 0, &GameTarget::amount) > 0;
}

/// The entries of a layer other than its "nothing".
template <class T>
int CountFilled(const std::vector<T>& layer, T nothing = {}) {
    // Counts by subtraction: a layer of 0, 2, 0, 1 has 4 entries, of which 2 equal the default
    // "nothing", which leaves 2.
    return static_cast<int>(std::ssize(layer) - std::ranges::count(layer, nothing));
}

// An entry adds 1 whichever kind of the range it has, so this counts pieces and not the layers on
// them.
int CountKinds(const LevelData& level, ItemType first, ItemType last) {
    return static_cast<int>(std::ranges::count_if(
        level.itemLayerData, [&](ItemType kind) { return IsBetween(kind, first, last); }));
}

// Adds up the layer numbers of the boxes rather than the boxes: two boxes with 2 and 3 give 5.
int CountFireflies(const LevelData& level) {
    int count = 0;
    for (const ItemData& record : level.itemDetailedInfomation) {
        if (record.type == ItemType::FireflyBox) count += record.layerNumber;
    }
    return count;
}

/// Whether the name occurs and no "-" switches its first occurrence off.
bool CheckLoadAutoValid(std::string_view target, std::string_view name) {
    const auto position = target.find(name);
    // Position 0 is tested first, so that the character before the name is not read from in front
    // of the text.
    return position != target.npos && (position == 0 || target[position - 1] != '-');
}

// No key asks for this target; a single covered cell is enough. The amount is what is still bare:
// 60 filled map cells with 12 covered give 48. It is added even at 0, and that 0 is what
// HasFinishedTarget finds later.
void LoadFootclothTarget(LevelData& level) {
    const int covered = CountFilled(level.footclothValue);
    if (covered == 0) return;
    AddTarget(level, Type::Footcloth, kColorless, CountFilled(level.mapValue) - covered,
              Configure::FootclothPrefab);
}

// The names are searched as plain text, without brackets. "target_oil_auto" contains "target_oil",
// but LoadTarget looks for the whole tag "[target_oil]" and so does not mistake one for the other.
void LoadAuto(LevelData& level, std::string_view target) {
    const auto occurs = [&](std::string_view name) { return target.find(name) != target.npos; };
    // A count of 0 adds nothing, which leaves the way open for the key of the same kind to supply
    // its own amount in LoadTarget.
    const auto add = [&](bool wanted, Type type, int amount, std::string_view icon) {
        if (wanted && amount > 0) AddTarget(level, type, kCountedColor, amount, icon);
    };
    // Stored even when no oil is counted, so the flag tells what the text asks for and not that a
    // target was added.
    level.AutoOilTarget = occurs("target_oil_auto");

    add(CheckLoadAutoValid(target, "target_firefly_auto"), Type::Firefly, CountFireflies(level),
        Configure::FireflyPrefab);
    // Asks for a finished target here as well, so that the counted stones yield to one just as the
    // "target_stone_0" row does.
    add(CheckLoadAutoValid(target, "target_stone_0_auto") && !HasFinishedTarget(level), Type::Stone,
        CountKinds(level, ItemType::Stone1Layer, ItemType::Stone5Layer), Configure::Stone1);
    add(occurs("target_movestone_auto"), Type::Coconut,
        CountKinds(level, ItemType::Coconut1Layer, ItemType::Coconut5Layer), Configure::Coconut1);
    add(occurs("target_hardstone1_auto"), Type::HardStone,
        CountKinds(level, ItemType::HardStone, ItemType::HardStone), Configure::TargetSpriteHardStone);
    add(level.AutoOilTarget, Type::Oil, CountFilled(level.oilLayerData), Configure::Oil1);
    add(occurs("target_lock_auto"), Type::Lock, CountFilled(level.lockLayerData), Configure::Lock1);
    add(occurs("target_move_static_stone_auto"), Type::MoveStaticStone,
        CountKinds(level, ItemType::MoveStaticStone1, ItemType::MoveStaticStone5),
        Configure::TargetSpriteMoveStaticStone);
}

// Both yield checks come before the section is read, so the amount of a key that is passed over is
// not parsed and cannot raise an error.
void LoadTarget(LevelData& level, std::string_view target, const TargetKey& row) {
    if (row.yields != Yields::Never && level.FindTarget(row.type)) return;
    if (row.yields == Yields::ToItsKindOrAFinishedTarget && HasFinishedTarget(level)) return;

    // An absent section reads as empty and thus as 0, which adds no target. Text that is no number
    // throws with the section's tag in front.
    const int amount = ReadSection(target, row.key, ParseIntOrZero);
    if (amount > 0) AddTarget(level, row.type, row.color, amount, row.icon, row.itemType);
}

}  // namespace

void LoadTargets(LevelData& level, std::string_view target) {
    // Unlike the amounts, this section has no fallback to 0 when it is missing or empty.
    level.TargetScore = std::min(ReadSection(target, "target_score_star3", ParseInt), kMaxTargetScore);
    LoadFootclothTarget(level);
    LoadAuto(level, target);
    for (int code = 0; code < kColorCount; ++code) {
        // Keys and icons count from 0 but colours from 1: "target_s0" becomes colour 1. Both
        // strings are locals because the row passed on merely views them.
        const std::string key = fmt::format("target_s{}", code);
        const std::string icon = Numbered(Configure::SpriteCookiePrefix, code);
        LoadTarget(level, target, {key, Type::Cookie, code + 1, icon});
    }
    for (const TargetKey& row : kTargetKeys) LoadTarget(level, target, row);
}

void LoadJellyOrBearTarget(LevelData& level, std::string_view jelly) {
    // The matrix is parsed just to see whether the section holds anything; the amounts come from
    // the layers. A blank section adds no target even if the layers are filled.
    if (ParseMatrix(jelly).empty()) return;

    // Bears take precedence: with even one on the board, the jellies are not counted as a target.
    if (const int bears = CountFilled(level.bearTypes, kNoBear); bears > 0) {
        AddTarget(level, Type::Bear, kColorless, bears, Configure::JellyBear);
        // Every cell gets an entry, those without a bear too, so that an entry's place matches its
        // cell index. This needs bearTypes to hold a value for each cell.
        for (int index = 0; index < level.CellCount(); ++index) {
            level.bearLayerData.push_back({.type = level.bearTypes[index], .order = index});
        }
    } else if (const int jellies = CountFilled(level.jellyLayerData); jellies > 0) {
        AddTarget(level, Type::Jelly, kColorless, jellies, Configure::Jelly1);
    }
}

}  // namespace Korvane::Vardelle::LevelSections
