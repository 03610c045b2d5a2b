#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Node;

/// The floor of a cell. It also draws the cell's share of the frame around the playable area.
class Tile final : public Component {
public:
    /// Adds its pieces of the frame. Call it once, when every cell knows its kind.
    void SetBoard() const;

    Ref<Node> node;
    /// New pieces enter the board here.
    bool IsSpawner = false;
};

}  // namespace Korvane::Vardelle
