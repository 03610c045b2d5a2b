#pragma once

#include <vector>

#include "shell/prelude.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace Korvane::Vardelle {

class Board;
class Item;
class Node;
struct CoveringData;

/// A rectangle that keeps the pieces under it out of play. Each piece of its colour that is destroyed
/// anywhere sends a copy flying to it, and when enough have landed it opens.
class Covering final : public Component {
public:
    /// Lays it over its cells; those off the board are left out.
    void Init(const CoveringData& data, Board& board);

    // Set by the template.
    Ref<SpriteRenderer> border;
    Ref<SpriteRenderer> wantedItem;
    Ref<TextRenderer> text;

private:
    void OnCollect(Item& item);
    void OnCollected();
    void Refresh();
    void Destroy();

    std::vector<Ref<Node>> containNodes;
    /// From 0.
    int spriteColor = 0;
    /// The pieces that are still to be destroyed, and those that are still to land.
    int countCurrent = 0;
    int countShow = 0;
};

}  // namespace Korvane::Vardelle
