#pragma once

#include "pieces/item_creator_type.h"
#include "pieces/item_type.h"

namespace Korvane::Vardelle {

/// Says which piece a scripted spawn is; `Node::InstantiateItem` builds it.
class ItemCreator {
public:
    ItemCreator(ItemCreatorType type, ItemCreatorAttr attr) : attr(attr), type(type) {}

    /// `None` for the fixed obstacles, which no script can drop in.
    ItemType GetItemType() const;

    ItemCreatorAttr attr;

private:
    ItemCreatorType type;
};

}  // namespace Korvane::Vardelle
