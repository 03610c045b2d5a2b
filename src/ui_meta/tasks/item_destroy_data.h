#pragma once

#include <string>

#include "engine/core/ordered_map.h"

namespace Korvane::Vardelle {

struct BaseItemData;

/// One level's tally of destroyed pieces, for the tasks.
class ItemDestroyData {
public:
    /// The name of the counter for a sort of piece, such as "[7,0]".
    static std::string GetKey(int itemID, int color);

    void AddItemCount(const BaseItemData& itemData, int count);
    /// Adds the tally to the player's counters.
    void Save() const;

private:
    engine::OrderedMap<std::string, int> itemCount;
};

}  // namespace Korvane::Vardelle
