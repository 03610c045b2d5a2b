/*
 * Decides what an obstacle or an egg leaves behind when it is struck. `BreakUp` first shows and
 * sounds the debris for the piece as it stood, then gives up the cell and fills it again: with a
 * hatched piece, with the same obstacle one layer thinner, or with nothing. Where chocolate or the
 * last layer of a stone is gone, a piece hidden in the cell may follow. New pieces are made
 * through the cell, and the old one is not reused.
 */
#include <string>

#include "board/board.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/config/paths/numbered.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kDebrisSeconds = 3;
constexpr float kEggShellSeconds = 5;

/// What is seen and heard when an obstacle is struck. Either may be empty.
struct Debris {
    std::string effect;
    std::string_view sound;
    float seconds = kDebrisSeconds;
};

/// Whether the piece gives its cell up as its destruction starts, rather than when it has shrunk away.
bool BreaksUp(const Item& piece) {
    return piece.IsStone() || piece.IsHardStone() || piece.IsMoveStaticStone() || piece.IsCoconut() ||
           piece.IsEgg() || piece.type == ItemType::Chocolate;
}

Debris DebrisOf(const Item& piece) {
    using namespace Configure;
    if (piece.type == ItemType::StoneOil) return {std::string{FX_Explosion_StoneOil}, SoundClearStone};
    if (piece.IsStone()) {
        const int layers = NumberInFamily(ItemType::Stone1Layer, piece.type);
        return {Numbered(FX_Explosion_StonePrefix, layers), SoundClearStone};
    }
    if (piece.IsCoconut()) {
        // There are only two effects: the last layer uses 1, and a coconut with two layers or more
        // uses 2.
        const bool bare = piece.type == ItemType::Coconut1Layer;
        return {Numbered(FX_Explosion_MoveStonePrefix, bare ? 1 : 2), SoundClearCoconut};
    }
    if (piece.IsChocolate()) {
        return {std::string{FX_Explosion_ChocolatePrefix},
                piece.layerNumber == 2 ? SoundClearChocolate2 : SoundClearChocolate};
    }
    // Egg colours count from 1 and their effects from 0, so colour 4 uses effect 3.
    if (piece.IsEgg()) return {Numbered(effect_egg_f, piece.color - 1), SoundClearEgg, kEggShellSeconds};
    // No sound is given, so `BreakUp` plays none for a hard stone.
    if (piece.IsHardStone()) return {Numbered(FX_Explosion_HardStonePrefix, piece.layerNumber)};
    return {};
}

/// The kind with one layer less, for the families whose kinds count their layers; else `None`.
ItemType OneLayerLess(ItemType type) {
    using enum ItemType;
    // Each range starts at the family's second kind, so taking 1 off stays inside it:
    // `Stone3Layer` gives `Stone2Layer`, while `Stone1Layer` gives `None`. This needs the layers
    // to stay consecutive in the enum.
    const bool hasSpare = IsBetween(type, Stone2Layer, Stone5Layer) ||
                          IsBetween(type, MoveStaticStone2, MoveStaticStone5) ||
                          IsBetween(type, Coconut2Layer, Coconut5Layer);
    return hasSpare ? static_cast<ItemType>(static_cast<int>(type) - 1) : None;
}

void Hatch(Node& cell, ItemType kind) {
    if (kind == ItemType::None) {
        cell.GenerateItemRandomByList(Configure::cookieTypeList);
    } else {
        cell.GenerateItem(kind);
    }
    // Set after the piece is made, but in time for its start step, which reads it.
    if (cell.item) cell.item->showSpawnAnim = true;
}

}  // namespace

void Item::BreakUp() {
    if (!BreaksUp(*this)) return;
    // Taken before any layer is counted off, since effect and sound depend on the layers that the
    // blow met.
    const Debris debris = DebrisOf(*this);
    if (!debris.sound.empty()) AudioManager::Instance().PlaySound(debris.sound);
    if (!debris.effect.empty()) {
        ParticleManager::Instance().SpawnParticle(debris.effect, Object().Position(), nullptr,
                                                  debris.seconds);
    }

    if (IsHardStone()) --layerNumber;
    // Without this check the next line could wipe out another piece that has since taken the cell.
    if (!HoldsItsCell()) return;
    node->item = nullptr;
    if (IsEgg()) return Hatch(*node, next);
    if (OneLayerLess(type) != ItemType::None) return node->GenerateItem(OneLayerLess(type));
    const bool thinsChocolate = IsChocolate() && layerNumber == 2;
    if (thinsChocolate) --layerNumber;
    // A hard stone was counted down above: with 2 layers it comes back with 1, and with 1 it
    // reaches 0 and falls through to the emptying.
    if (thinsChocolate || (IsHardStone() && layerNumber > 0)) {
        node->InstantiateItem(type, color, layerNumber);
        return;
    }

    EmptyCell();
    // Comes after `EmptyCell`, so the hidden piece goes into a cell that is already cleared.
    if (IsChocolate() || type == ItemType::Stone1Layer) SetNextByHide();
}

void Item::SetNextByHide() {
    const ItemType hidden = GetBoard().Level().TakeHiddenItem(node->OrderOnBoard());
    if (hidden != ItemType::None) Hatch(*node, hidden);
}

}  // namespace Korvane::Vardelle
