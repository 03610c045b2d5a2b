#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Answers for a piece that is a part of something larger. Its builder sets `Item::mSymbolBase`.
class SymbolBase : public Component {
public:
    /// Takes the place of an ordinary request to destroy the piece.
    virtual void OnHit() = 0;

    virtual bool Matchable() const = 0;
    virtual bool Movable() const = 0;
    virtual bool Destroyable() const = 0;
    /// Whether the piece's destruction strikes its neighbours.
    virtual bool NeighborDestroyable() const = 0;
};

}  // namespace Korvane::Vardelle
