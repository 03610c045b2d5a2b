/*
 * Tallies destroyed pieces by id and colour during a level; Save then adds the tallies above zero
 * to the player's lasting counters.
 */
#include "ui_meta/tasks/item_destroy_data.h"

#include <fmt/core.h>

#include "level/model/item_data.h"
#include "shell/player/init_script.h"

namespace Korvane::Vardelle {

std::string ItemDestroyData::GetKey(int itemID, int color) {
    return fmt::format("[{},{}]", itemID, color);
}

void ItemDestroyData::AddItemCount(const BaseItemData& itemData, int count) {
    itemCount[GetKey(itemData.id, itemData.color)] += count;
}

// The tally is not cleared here, so a second call adds the same counts again.
void ItemDestroyData::Save() const {
    for (const auto& [key, count] : itemCount) {
        if (count > 0) InitScript::AddItemDestroyCount(key, count);
    }
}

}  // namespace Korvane::Vardelle
