#include "fx/beams/line_beam.h"

#include "board/board.h"
#include "engine/render/renderers/mask.h"
#include "fx/effects/particle_manager.h"
#include "level/cells/game_util.h"
#include "pieces/item_type.h"
#include "shell/config/paths/effect_paths.h"
#include "shell/config/paths/numbered.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kBeamSeconds = 2;
/// From the outer cells' centres to the outside of the frame.
constexpr float kToFrame = 0.72f;

/// The strip of the world between the two edges of the board at which the line ends.
Rect BetweenEdges(const Board& board, Line line) {
    const int axis = line == Line::Row ? 0 : 1;
    const float reach = std::abs(GameUtil::GetNodeLocalPosition(board.Level(), {0, 0})[axis]) + kToFrame;
    Rect strip = Mask::kEverywhere;
    strip.min[axis] = board.Object().ToWorld(Vec3{-reach})[axis];
    strip.max[axis] = board.Object().ToWorld(Vec3{reach})[axis];
    return strip;
}

}  // namespace

void ShowLineBeam(const Board& board, Vec3 position, Line line, int color) {
    const std::string path = Numbered(Configure::effect_shuxiao1, std::clamp(color, 1, kColorCount) - 1);
    const Ref<SceneObject> beam =
        ParticleManager::Instance().SpawnParticle(path, position, nullptr, kBeamSeconds);
    if (!beam) return;
    beam->GetOrAdd<Mask>().area = BetweenEdges(board, line);
    if (line == Line::Row) beam->SetLocalRotation(RotationZ(90));
}

}  // namespace Korvane::Vardelle
