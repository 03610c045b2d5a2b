/*
 * Draws and records the roads, portals and exits of a level. Roads keep their cells in the level's
 * order, with a picture turned to fit each cell's neighbours. Portals go into one of two maps on
 * the board, chosen by a flag of the level: one exit for each entry, or a list of them. Exits are
 * only marked when the level has a cat target. Cells must exist beforehand; portals and exits skip
 * unusable ones, while roads take their cells as given.
 */
#include <cstdlib>

#include "board/board.h"
#include "board/core/build/board_builder.h"
#include "engine/scene/scene.h"
#include "fx/effects/particle_manager.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/layers/cell_layers.h"
#include "shell/config/configure.h"
#include "shell/resources/resource_manager.h"
#include "shell/util/util.h"

namespace Korvane::Vardelle::BoardBuilder {
namespace {

constexpr Vec3 kExitOffset{0, -0.95f, 0};
constexpr float kPortalOffset = 0.53f;

/// The cell, if it is on the board and can hold pieces.
Ref<Node> UsableNode(const Board& board, CellCoord cell) {
    const Ref<Node> node = board.GetNode(cell);
    return node && node->CanStoreItem() ? node : nullptr;
}

/// The step from one cell to its neighbour, with Y up; zero when they are no neighbours.
Vec2i StepBetween(CellCoord from, CellCoord to) {
    // Rows grow downwards, so the row difference is reversed: from (2, 3) to (1, 3) is (0, 1), up.
    // From (2, 3) to (2, 5) the distance is 2, which gives zero.
    const Vec2i step{to.column - from.column, from.row - to.row};
    return std::abs(step.x) + std::abs(step.y) == 1 ? step : Vec2i{};
}

/// Unturned, the straight picture flows to the right and the bend joins its top and left sides. Pieces
/// travel towards the previous cell. Where an open road ends it is drawn as going straight on.
void DrawRoad(Node& node, Vec2i toPrevious, Vec2i toNext) {
    // The order of these tests matters: a missing side is first filled in from the other one. In a
    // road of two cells both neighbours are the same cell, so the next side is turned round to
    // make it straight. If both sides are still zero, the cell has no neighbour on the road and
    // nothing is drawn.
    if (toPrevious == Vec2i{}) toPrevious = -toNext;
    if (toNext == Vec2i{} || toNext == toPrevious) toNext = -toPrevious;
    if (toPrevious == Vec2i{}) return;

    const bool straight = toPrevious == -toNext;
    // For a bend the sum of both steps points to the corner between them. The unturned bend points
    // up and left, at 135 degrees. With the previous cell above and the next to the right, the sum
    // is (1, 1) at 45 degrees, so the picture turns by -90.
    const Vec2 facing = straight ? toPrevious : toPrevious + toNext;
    const float degrees = glm::degrees(std::atan2(facing.y, facing.x)) - (straight ? 0 : 135);
    const std::string_view picture = straight ? Configure::MapRoadBar : Configure::MapRoadAngle;
    ResourceManager::CreateSprite(picture, node.Object(), Configure::orderJelly)
        ->SetLocalRotation(RotationZ(degrees));
}

void ShowPortal(Node& node, std::string_view effect, float offset) {
    const Ref<SceneObject> portal = ParticleManager::Instance().SpawnParticle(
        effect, {0, offset, 0}, node.Object(), ParticleManager::kKeep);
    // The spawn may yield nothing, and the portal then works without its effect.
    if (portal) Util::SetLayerRecursively(*portal, RenderLayer::Default);
}

// An entry is shown below the centre of its cell and an exit above it, by the same distance.
void ShowPortalEntry(Node& node) {
    ShowPortal(node, Configure::effect_chuansongmen, -kPortalOffset);
}

void ShowPortalExit(Node& node) {
    ShowPortal(node, Configure::effect_chuansongmen1, kPortalOffset);
}

void AddPortal(Board& board, const Portal& portal) {
    const Ref<Node> entry = UsableNode(board, portal.from);
    const Ref<Node> exit = UsableNode(board, portal.to);
    // Both ends are checked before anything is shown or stored, so half a portal never appears.
    if (!entry || !exit) return;
    ShowPortalEntry(*entry);
    ShowPortalExit(*exit);
    board.fromToNodeDict[entry] = exit;
}

void AddPortal(Board& board, const BranchingPortal& portal) {
    const Ref<Node> entry = UsableNode(board, portal.from);
    if (!entry) return;
    ShowPortalEntry(*entry);
    // The list is made before the exits are checked and stays empty if none is usable. Unlike the
    // single portal, this one drops bad exits one by one.
    std::vector<Ref<Node>>& exits = board.dictMultipleNodeFromTo[entry];
    for (const CellCoord cell : portal.to) {
        if (const Ref<Node> exit = UsableNode(board, cell)) ShowPortalExit(*exits.emplace_back(exit));
    }
}

}  // namespace

void GenerateRoadLayer(Board& board) {
    for (const std::vector<CellCoord>& cells : board.Level().roadData) {
        std::vector<Ref<Node>>& road = board.roads.emplace_back();
        const std::size_t length = cells.size();
        for (std::size_t index = 0; index < length; ++index) {
            const CellCoord cell = cells[index];
            // Each cell of a road must lie on the board, since its node is dereferenced here.
            Node& node = *road.emplace_back(board.GetNode(cell));
            // The indices wrap round so that a closed road joins its ends. In a road of 4 cells,
            // the one before index 0 is (0 + 4 - 1) % 4 = 3; adding the length first keeps the
            // unsigned value from going below zero. The ends of an open road are no neighbours, so
            // `StepBetween` gives zero there.
            DrawRoad(node, StepBetween(cell, cells[(index + length - 1) % length]),
                     StepBetween(cell, cells[(index + 1) % length]));
        }
    }
}

void GenerateMapExitSprite(Board& board) {
    const LevelData& level = board.Level();
    if (!level.FindTarget(GameTargetType::Cat)) return;

    std::vector<CellCoord> exits = level.mapExitData;
    // A level that names no exits gets one in each usable cell of the bottom row.
    if (exits.empty()) {
        for (int column = 0; column < board.ColumnCount; ++column) {
            exits.push_back({board.RowCount - 1, column});
        }
    }
    for (const CellCoord cell : exits) {
        const Ref<Node> node = UsableNode(board, cell);
        if (!node) continue;
        board.map_exit_symbols.push_back(Instantiate(Configure::map_exit, node->Object()));
        board.map_exit_symbols.back()->SetLocalPosition(kExitOffset);
    }
}

void InitFromToData(Board& board) {
    const LevelData& level = board.Level();
    // Only the map that matches the flag is filled.
    board.multiFromTo = level.fromOneToMulti;
    if (board.multiFromTo) {
        for (const BranchingPortal& portal : level.dictMultipleFromTo) AddPortal(board, portal);
    } else {
        for (const Portal& portal : level.fromToDict) AddPortal(board, portal);
    }
}

}  // namespace Korvane::Vardelle::BoardBuilder
