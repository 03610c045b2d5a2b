/*
 * Maps one entry of a spawn script to a concrete kind of piece, choosing within a family by the
 * entry's colour or layer count.
 */
#include "pieces/builders/item_creator.h"

namespace Korvane::Vardelle {

ItemType ItemCreator::GetItemType() const {
    switch (type) {
        case ItemCreatorType::NormalCookie: return CookieOf(attr.color);
        case ItemCreatorType::VerticalLine: return ColumnBreakerOf(attr.color);
        case ItemCreatorType::HorizontalLine: return RowBreakerOf(attr.color);
        case ItemCreatorType::Butterfly: return ButterflyOf(attr.color);
        case ItemCreatorType::Bomb: return BombBreakerOf(attr.color);
        case ItemCreatorType::Rainbow: return ItemType::CookieRainbow;
        case ItemCreatorType::Coconut: return NthOfFamily(ItemType::Coconut1Layer, attr.layer);
        case ItemCreatorType::Cat: return NthOfFamily(ItemType::Cat1, attr.color);
        // Colour and timer play no part in the kind; `Node::InstantiateItem` reads them from
        // `attr` itself.
        case ItemCreatorType::Timebomb: return ItemType::Timebomb;
        default: return ItemType::None;
    }
}

}  // namespace Korvane::Vardelle
