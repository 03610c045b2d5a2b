#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace Korvane::Vardelle {

class Node;

/// The letter of a cell that anchors no bear.
inline constexpr char kNoBear = '0';

/// The cells that a bear covers, upwards and to the right of its anchor.
struct BearSize {
    int height;
    int width;
};

/// The size that a lower-case letter stands for; nothing when it names no bear.
constexpr std::optional<BearSize> GetBearSize(char letter) {
    if (letter >= 'a' && letter <= 'd') return BearSize{letter - 'a' + 1, 2 * (letter - 'a' + 1)};
    if (letter >= 'h' && letter <= 'k') return BearSize{2 * (letter - 'h' + 1), letter - 'h' + 1};
    return std::nullopt;
}

/// One cell of the bear layer. The board fills in `nodes` and `bear` when it lays the bear.
struct TargetBearData {
    char type = kNoBear;  ///< The bear's letter, in lower case, at its lower left cell.
    int order = 0;        ///< The cell's index.
    bool cleared = false;
    std::vector<engine::Ref<Node>> nodes{};
    engine::Ref<engine::SceneObject> bear{};
};

}  // namespace Korvane::Vardelle
