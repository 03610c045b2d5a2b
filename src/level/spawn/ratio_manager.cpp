/*
 * Turns a level's spawn weights into a list in which each kind is repeated, then draws from it
 * evenly, so that a kind's chance is its share of the entries. The free functions forward to one
 * shared manager. A level's list has to be loaded before a draw outside bonus time; bonus time
 * uses a fixed list instead.
 */
#include "level/spawn/ratio_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "level/model/level_data.h"
#include "shell/config/configure.h"
#include "shell/config/tables/sheets.h"

namespace Korvane::Vardelle {
namespace {

constexpr int kSharesPerColor = 20;

/// A weight of w gives its kind this many shares divided by w.
constexpr int kSharesAtWeightOne = 100;

/// A key's last digit ties it to a colour, and cats come only where they are wanted.
bool Applies(std::string_view key, const LevelData& level) {
    // With 5 colours a key that ends in 4 passes and one that ends in 5 does not. The key must not
    // be empty.
    if (key.back() - '0' >= level.ColorCount) return false;
    const bool isCat = key == "radio_fruit_12" || key == "radio_fruit_13";
    return !isCat || level.FindTarget(GameTargetType::Cat);
}

// A key without a row, or with a type that cannot be parsed, falls back to None, which LoadRatio
// skips.
ItemType KindOf(const std::string& key) {
    const ScreenRadioTableSheet* row = ScreenRadioTableSheet::GetDictionary().Find(key);
    const auto kind = row ? ParseItemType(row->ItemType) : std::nullopt;
    if (!kind) ReportFault("Item Ratio is ERROR, ItemKey:{}", key);
    return kind.value_or(ItemType::None);
}

}  // namespace

void RatioManager::LoadRatio(const LevelData& level) {
    auto& list = itemTypeGenerateRatioList;
    list.clear();
    for (int share = 0; share < kSharesPerColor; ++share) {
        for (int color = 1; color <= level.ColorCount; ++color) list.push_back(CookieOf(color));
    }
    for (const auto& [key, value] : level.ratioDict) {
        // Applies is asked first, so a key that the level has no use for is not looked up.
        const ItemType kind = Applies(key, level) ? KindOf(key) : ItemType::None;
        // Five colours fill 100 entries; a weight of 10 adds 100 / 10 = 10 more, a chance of 10 in
        // 110. The division drops the remainder, so a weight above 100 adds none. A weight must
        // not be 0.
        if (kind != ItemType::None) list.insert(list.end(), kSharesAtWeightOne / value, kind);
    }
}

// Outside bonus time the span points into the member list, so it must not be kept across a
// LoadRatio.
std::span<const ItemType> RatioManager::ItemTypeGenerateRatioList(bool inBonusTime) const {
    if (inBonusTime) return Configure::cookieTypeList;
    return itemTypeGenerateRatioList;
}

ItemType RatioManager::GetRandomItem(bool inBonusTime) const {
    return PlayRandom().Pick(ItemTypeGenerateRatioList(inBonusTime));
}

RatioManager& RatioMgr::GetInstance() {
    return Service<RatioManager>("RatioManager");
}

void RatioMgr::LoadRatio(const LevelData& level) {
    GetInstance().LoadRatio(level);
}

ItemType RatioMgr::GetRandomItem(bool inBonusTime) {
    return GetInstance().GetRandomItem(inBonusTime);
}

}  // namespace Korvane::Vardelle
