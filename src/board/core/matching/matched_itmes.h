#pragma once

#include <vector>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Item;

/// The kind of a queued group. A greater one is the stronger shape and replaces a lesser.
enum class MatchedType { None, Normal, ColRow, Butterfly, Bomb, Same };

/// A matched group that waits to be resolved. Meanwhile its pieces neither fall, swap nor take blows.
struct MatchedItmes {
    MatchedType matchedType = MatchedType::None;
    /// The shape's own pieces, then those that continue it. A piece may stand twice.
    std::vector<Ref<Item>> items;
    /// The game time from which its wait counts.
    double matchedTime = 0;
    /// It holds one of the two pieces of the player's swap, and does not wait.
    bool isMatchedBySwap = false;
    bool isDestroyed = false;
};

}  // namespace Korvane::Vardelle
