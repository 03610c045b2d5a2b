#include "board/specials/synthesis.h"

#include <algorithm>

#include "fx/effects/particle_manager.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "shell/config/paths/effect_paths.h"

namespace Korvane::Vardelle {
namespace {

/// The other pieces in the heir's row or column, as their signed distances from it, in the group's order.
using Mates = std::vector<int>;

void Show(std::string_view path, const Item& heir, Quat rotation) {
    const Ref<SceneObject> effect = ParticleManager::Instance().SpawnParticle(path, heir.Object().Position());
    if (effect) effect->SetLocalRotation(rotation);
}

/// Whether they stand on both sides of the heir, as in the bar of a T.
bool HasGap(const Mates& mates) {
    const auto apart = [](int a, int b) { return std::abs(a - b) >= 2; };
    return std::ranges::adjacent_find(mates, apart) != mates.end();
}

/// Whether the arm runs to the left, or upward.
bool RunsBack(const Mates& mates) {
    return !mates.empty() && mates.front() < 0;
}

Quat TurnOfL(const Mates& inRow, const Mates& inColumn) {
    if (inRow.empty() || inColumn.empty()) return {};
    return Euler({RunsBack(inColumn) ? 0 : 180, RunsBack(inRow) ? 180 : 0, 0});
}

Quat TurnOfT(const Mates& inRow, const Mates& inColumn) {
    if (HasGap(inColumn) && !inRow.empty()) return RotationZ(RunsBack(inRow) ? 90 : 270);
    return RotationZ(HasGap(inRow) && !RunsBack(inColumn) ? 180 : 0);
}

}  // namespace

void ShowLineSynthesis(std::span<const Ref<Item>> group, const Item& heir) {
    const bool oneRow =
        std::ranges::all_of(group, [&heir](Ref<Item> piece) { return piece->node->i == heir.node->i; });
    Show(Configure::effect_synthetise, heir, RotationZ(oneRow ? 0 : 90));
}

void ShowBombSynthesis(std::span<const Ref<Item>> group, const Item& heir) {
    Mates inRow, inColumn;
    for (const Ref<Item> piece : group) {
        const int down = piece->node->i - heir.node->i;
        const int right = piece->node->j - heir.node->j;
        if (down == 0 && right != 0) inRow.push_back(right);
        if (right == 0 && down != 0) inColumn.push_back(down);
    }
    if (HasGap(inRow) || HasGap(inColumn)) {
        Show(Configure::effect_synthetise_T, heir, TurnOfT(inRow, inColumn));
    } else {
        Show(Configure::effect_synthetise_L, heir, TurnOfL(inRow, inColumn));
    }
}

}  // namespace Korvane::Vardelle
