#include "level/cells/tile.h"

#include <array>

#include "engine/scene/scene.h"
#include "level/cells/node.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

// Where the frame's pieces stand, from the tile's centre towards the corner that they belong to.
constexpr float lineBarOffset = 0.32f;
constexpr float lineBarPosition = 0.655f;
constexpr float outBarPosition = 0.365f;
constexpr float innerPosOffset = 0.33f;
constexpr float innerPosition = 0.95f;

/// One quarter of a tile, and the frame's pieces that can stand at it.
struct Quarter {
    /// Towards its corner, with Y up.
    Vec2i toward;
    std::string_view outer, inner, level, upright;
};

constexpr std::array<Quarter, 4> kQuarters{{
    {{-1, 1}, "map_bar_outer_0", "map_bar_inner_3", "map_bar_line_1", "map_bar_line_0"},
    {{1, 1}, "map_bar_outer_1", "map_bar_inner_2", "map_bar_line_1", "map_bar_line_2"},
    {{-1, -1}, "map_bar_outer_3", "map_bar_inner_0", "map_bar_line_3", "map_bar_line_0"},
    {{1, -1}, "map_bar_outer_2", "map_bar_inner_1", "map_bar_line_3", "map_bar_line_2"},
}};

bool TileNode(Ref<Node> check) {
    return check && check->CanStoreItem();
}

void InstantiateBoardBar(SceneObject& tile, std::string_view barName, Vec2 barOffset) {
    Instantiate(std::string{Configure::TileBar}.append(barName), tile)->SetLocalPosition({barOffset, 0});
}

}  // namespace

void Tile::SetBoard() const {
    if (!node->CanStoreItem()) return;

    for (const Quarter& quarter : kQuarters) {
        const auto place = [&](std::string_view barName, Vec2 offset) {
            InstantiateBoardBar(Object(), barName, offset * Vec2{quarter.toward});
        };
        const bool vertical = TileNode(node->Neighbor(-quarter.toward.y, 0));
        const bool beside = TileNode(node->Neighbor(0, quarter.toward.x));
        const bool diagonal = TileNode(node->Neighbor(-quarter.toward.y, quarter.toward.x));

        // Every corner belongs to a top or bottom side; the upright sides only run straight.
        if (vertical) {
            if (!beside && !diagonal) place(quarter.upright, {lineBarPosition, lineBarOffset});
        } else if (diagonal) {
            place(quarter.inner, {innerPosOffset, innerPosition});
        } else if (beside) {
            place(quarter.level, {lineBarOffset, lineBarPosition});
        } else {
            place(quarter.outer, Vec2{outBarPosition});
        }
    }
}

}  // namespace Korvane::Vardelle
