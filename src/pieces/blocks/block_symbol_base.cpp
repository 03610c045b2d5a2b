/*
 * Runs blocks that span four cells: a blow to any part is passed to the main part, which takes a
 * layer off the part that was hit and updates the one shared drawing. Once the four parts have no
 * layers left, the main part starts the burst and, after a delay, destroys the items of all of
 * them. The block types supply the effects, the wave and the length of that delay.
 */
#include "pieces/blocks/block_symbol_base.h"

#include <algorithm>

#include <fmt/core.h>

#include "board/board.h"
#include "engine/scene/scene.h"
#include "fx/effects/particle_manager.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/config/paths/numbered.h"

namespace Korvane::Vardelle {
namespace {

constexpr int kCakeLayers = 2;
constexpr float kCakeBurstSeconds = 2;
constexpr int kFiveLayerBombLayers = 5;
constexpr float kFiveLayerBombBurstSeconds = 1;

void ShowEffect(std::string_view path, Vec3 position) {
    ParticleManager::Instance().SpawnParticle(path, position);
}

// Compares the part with the main one, which must be the lower left: an equal `i` means the same
// row, an equal `j` the same column.
std::string_view ContainerOf(const Node& main, const Node& part) {
    if (part.i == main.i) return part.j == main.j ? "Container/Center" : "Container/Right";
    return part.j == main.j ? "Container/Top" : "Container/TopRight";
}

}  // namespace

// The other parts have no drawing, so Hide may be called on the main part alone.
void BlockSymbolBase::OnStart() {
    if (isMain) symbolObject = Instantiate(drawing, Object());
}

Vec3 BlockSymbolBase::Center() const {
    // Half a node up and to the right of the main part's position: with a node size of 1, (2, 3)
    // gives (2.5, 3.5).
    return node->Object().Position() + Vec3{0.5f, 0.5f, 0} * node->board->nodeSize;
}

Vec3 BlockSymbolBase::Hide(std::string_view path) const {
    // The result is dereferenced at once, so the drawing must have a child at each path used.
    SceneObject& child = *symbolObject->Find(path);
    child.SetActive(false);
    return child.Position();
}

void BlockSymbolBase::OnHit() {
    if (mainNode) mainNode->ProcessHit(*this);
}

void BlockSymbolBase::ProcessHit(BlockSymbolBase& part) {
    // Blows are ignored once the burst has begun, while a cake wave is running on the board, and
    // on a part already cleared.
    if (destroying || node->board->inCakeDestroying || part.layer == 0) return;

    const std::string_view container = ContainerOf(*node, *part.node);
    // The number left names both the effect and the child to hide, such as "Container/Right/2", so
    // it is read before it is lowered.
    ShowEffect(LayerEffect(part.layer), Hide(fmt::format("{}/{}", container, part.layer)));
    if (--part.layer > 0) return;

    // The hook gets the container before it is hidden.
    OnPartCleared(*symbolObject->Find(container));
    Hide(container);
    if (std::ranges::none_of(symbols, [](Ref<BlockSymbolBase> other) { return other && other->layer > 0; })) {
        Destroy();
    }
}

void BlockSymbolBase::Destroy() {
    // Set before Burst, so that a blow from the block's own wave does not start a second one.
    destroying = true;
    // Burst runs right away and its result is the delay; the parts go when that has passed.
    After(Burst(), [this] {
        for (const Ref<BlockSymbolBase>& part : symbols) {
            // Parts are checked again here, as one may have gone during the wait.
            if (part) part->item->Destroy(true, true);
        }
    });
}

CakeSymbol::CakeSymbol() : BlockSymbolBase(kCakeLayers, Configure::SymbolCake) {}

std::string CakeSymbol::LayerEffect(int /*number*/) const {
    return std::string{Configure::effect_box_1};
}

void CakeSymbol::OnPartCleared(SceneObject& container) {
    ShowEffect(Configure::effect_box_2, container.Position());
}

float CakeSymbol::Burst() {
    ShowEffect(Configure::effect_box_end, Hide("Container/Wood"));
    node->board->CakeDestroy(this);
    ShowEffect(Configure::effect_box_end_bomb, Center());
    Hide("Container/07");
    return kCakeBurstSeconds;
}

FiveLayerBombSymbol::FiveLayerBombSymbol()
    : BlockSymbolBase(kFiveLayerBombLayers, Configure::SymbolFiveLayerBomb) {}

std::string FiveLayerBombSymbol::LayerEffect(int number) const {
    return Numbered(Configure::effect_LockBoxPrefix, number);
}

float FiveLayerBombSymbol::Burst() {
    node->board->FiveLayerBombDestroy(this);
    Hide("Container/4");
    ShowEffect(Configure::effect_lockbox_end, Center());
    return kFiveLayerBombBurstSeconds;
}

}  // namespace Korvane::Vardelle
