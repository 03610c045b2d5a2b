// Jelly, locks and oil taking blows, and carpet spreading.

#include <fmt/core.h>

#include "board/board.h"
#include "engine/assets/assets.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "pieces/layers/cell_layers.h"
#include "shell/config/configure.h"
#include "shell/config/paths/numbered.h"
#include "ui_level/bars/ui_target.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kEffectSeconds = 3;
constexpr float kPieceRecovery = 0.25f;

// Changes only the picture, so the caller must lower the layer's type as well to keep the two in
// step.
void ShowAs(const Component& layer, std::string_view picture) {
    layer.Object().Get<SpriteRenderer>()->sprite =
        Load<Sprite>(fmt::format("{}{}", Configure::SpritePath, picture));
}

bool LetsBlowsThroughToJelly(const Item& item) {
    return item.IsFruit() || item.IsButterfly() || item.type == ItemType::Coconut1Layer;
}

// The part that lock and oil share. A piece under the layer has its destroying delay reset to a
// quarter of a second, while an empty cell gets just the sound and the effect.
void ShieldPiece(const Node& node, std::string_view sound, std::string_view effect) {
    AudioManager::Instance().PlaySound(sound);
    ParticleManager::Instance().SpawnParticle(effect, node.Object().Position(), nullptr, kEffectSeconds);
    if (node.item) node.item->ResetDestroyingDelay(kPieceRecovery);
}

}  // namespace

void Node::JellyExplode() {
    // A blow reaches the jelly when the cell is empty or its piece is one of the listed kinds.
    // Under any other piece the jelly stays as it was.
    if (!item || LetsBlowsThroughToJelly(*item)) HitJelly();
}

void Node::HitJelly() {
    if (!jelly) return;
    const bool thick = jelly->type == JellyType::Jelly2;
    ParticleManager::Instance().SpawnParticle(
        thick ? Configure::FX_Explosion_JellyPrefix_2 : Configure::FX_Explosion_JellyPrefix_1,
        Object().Position());
    // A thick jelly loses one layer and returns before the collecting below, so two blows on it
    // count as one collected jelly.
    if (thick) {
        jelly->type = JellyType::Jelly1;
        return ShowAs(*jelly, "jelly1");
    }
    Destroy(jelly->Object());
    // The field is already null when the board's method runs, so the board sees a cell without
    // jelly. The layer itself is still passed on after `Destroy`.
    board->CollectJelly(*std::exchange(jelly, nullptr));
}

// Needs a lock in the cell, since `lockScript` is used unchecked.
void Node::LockExplode() {
    // The effect is numbered by the layers before this blow, so this must run before the type is
    // lowered: a `Lock2` takes number 2.
    ShieldPiece(*this, Configure::SoundClearLock,
                Numbered(Configure::FX_Explosion_LockPrefix, static_cast<int>(lockScript->type)));
    if (lockScript->type == LockType::Lock2) {
        lockScript->type = LockType::Lock1;
        return ShowAs(*lockScript, "lock1");
    }
    Destroy(lockScript->Object());
    board->CollectLock(*std::exchange(lockScript, nullptr));
}

// Needs oil in the cell. The type is read first because it chooses the sound as well as the
// branch.
void Node::OilExplode() {
    const bool thick = oil->type == OilType::Oil2;
    ShieldPiece(*this, thick ? Configure::SoundClearOil2 : Configure::SoundClearOil,
                Configure::FX_Explosion_OilePrefix);
    if (thick) {
        oil->type = OilType::Oil1;
        return ShowAs(*oil, "oil1");
    }
    Destroy(oil->Object());
    board->CollectOil(*std::exchange(oil, nullptr));
}

void Node::FootclothSpread() {
    if (!CanStoreItem() || footcloth || lockScript || oil || jelly) return;
    if (item && (item->IsStone() || item->IsHardStone())) return;
    // The target is found by its kind alone, so carpet goes on spreading after its amount has
    // reached 0.
    if (board->Level().FindTarget(GameTargetType::Footcloth)) LayFootcloth();
}

void Node::LayFootcloth() {
    footcloth = Instantiate(Configure::FootclothPrefab, Object())->Get<Footcloth>();
    GameTarget* target = board->Level().FindTarget(GameTargetType::Footcloth);
    // Without a carpet target the carpet still lies, but nothing is counted or redrawn.
    if (!target) return;
    target->CountOne();
    board->targetUI->UpdateTargetAmount();
}

void Node::FootclothSpreadByBomb(int row, int column, int range) const {
    const Ref<Node> source = board->GetNode(row, column);
    // `row` and `column` name the cell that the carpet comes from. The diamond is centred on this
    // node, and nothing spreads unless the source already has carpet.
    if (!source || !source->footcloth) return;
    for (const Ref<Node>& node : board->GetDiamondNodes(*this, range)) node->FootclothSpread();
}

}  // namespace Korvane::Vardelle
