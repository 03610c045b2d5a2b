#pragma once

#include <span>
#include <vector>

#include "pieces/item_type.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

struct LevelData;

/// Draws the kinds that spawners bring: the level's colours evenly, plus the kinds that it gives a weight.
class RatioManager : public Component {
public:
    /// Replaces the draw list by that of `level`.
    void LoadRatio(const LevelData& level);

    /// Each kind as often as its chance. In bonus time, all six colours whatever the level.
    std::span<const ItemType> ItemTypeGenerateRatioList(bool inBonusTime) const;

    /// Throws when no level has been loaded.
    ItemType GetRandomItem(bool inBonusTime) const;

private:
    std::vector<ItemType> itemTypeGenerateRatioList;
};

/// The way to the game's one RatioManager.
namespace RatioMgr {

RatioManager& GetInstance();
void LoadRatio(const LevelData& level);
ItemType GetRandomItem(bool inBonusTime);

}  // namespace RatioMgr
}  // namespace Korvane::Vardelle
