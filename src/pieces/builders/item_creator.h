#pragma once

#include "pieces/item_type.h"

namespace Korvane::Vardelle {

/// Which creator builds a scripted spawn.
enum class ItemCreatorType {
    NormalCookie,
    VerticalLine,
    HorizontalLine,
    Butterfly,
    Bomb,
    Rainbow,
    Stone,
    MoveStaticStone,
    StoneOil,
    Coconut,
    Chocolate,
    Timebomb,
    Hardstone,
    Fishbox,
    Cat,
    Monster,
    Factory,
};

/// A creator's settings; -1 is unset.
struct ItemCreatorAttr {
    int color = -1;  ///< From 1, except that a timebomb's counts from 0.
    int layer = -1;
    int timer = -1;

    bool operator==(const ItemCreatorAttr&) const = default;
};

/// One piece of a spawn script. `Node::InstantiateItem` builds it.
struct ItemCreator {
    ItemCreatorType type;
    ItemCreatorAttr attr{};

    /// `None` for the fixed obstacles, which no script can drop in.
    ItemType GetItemType() const;

    bool operator==(const ItemCreator&) const = default;
};

}  // namespace Korvane::Vardelle
