#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Item;
class Node;

/// A component beside a piece that answers for it in place of its kind.
class SymbolBase : public Component {
public:
    /// An ordinary request to destroy the piece has reached it.
    virtual void OnHit() = 0;

    virtual bool Matchable() const = 0;
    virtual bool Movable() const = 0;
    virtual bool Destroyable() const = 0;
    /// Whether its own destruction deals blows to its neighbours.
    virtual bool NeighborDestroyable() const = 0;

    /// Both are set when the piece is built.
    Ref<Item> item;
    Ref<Node> node;
};

}  // namespace Korvane::Vardelle
