#pragma once

namespace Korvane::Vardelle {

class Item;
class Node;

/// What two pieces do to each other when their swap stands.
namespace PairRules {

/// When only one of the two cells has carpet the other gets some too, whatever else lies on it.
void FootclothSpreadBySwitch(Node& a, Node& b);

/// Sets off the special or specials of a swapped pair. A combination happens in the dragged piece's cell.
void SetOff(Item& dragged, Item& partner);

}  // namespace PairRules
}  // namespace Korvane::Vardelle
