/*
 * Stages the meeting of two specials: it works out on which side the first one lay, shows both
 * pictures at opposite slots with the clips for those slots, lights the flash that fits their
 * direction and hides everything after a fixed time.
 */
#include "fx/beams/effect_mix.h"

#include <algorithm>

#include "engine/anim/clips/clip_player.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "fx/audio/audio_manager.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

// An equal `i` means one row, where the lower `j` is on the left; otherwise the lower `i` is on
// top. Cells (2, 3) and (2, 4) give kLeft.
EffectMix::Slot SideOf(const Node& cell, const Node& other) {
    if (cell.i == other.i) return cell.j < other.j ? EffectMix::kLeft : EffectMix::kRight;
    return cell.i < other.i ? EffectMix::kTop : EffectMix::kBottom;
}

}  // namespace

Routine EffectMix::PlayEffect(Ref<Item> item1, Ref<Item> item2) {
    const Slot slot = SideOf(*item1->node, *item2->node);
    ShowPicture(item1->type, slot);
    // Half the slots further on is the opposite side, wrapping round: kRight is 2, and (2 + 2) % 4
    // is kLeft.
    ShowPicture(item2->type, (slot + kSlotCount / 2) % kSlotCount);

    const bool vertical = slot == kTop || slot == kBottom;
    fxFlashV->SetActive(vertical);
    fxFlashH->SetActive(!vertical);
    AudioManager::Instance().PlaySound(Configure::sound_combine_pre_flash);

    co_await WaitSeconds{kSeconds};
    Object().SetActive(false);
}

void EffectMix::ShowPicture(ItemType type, int slot) {
    const auto data = std::ranges::find(mixDatas, type, &EffectMixData::type);
    if (data == mixDatas.end()) return;

    // `at` throws when `prefabIndex` lies outside the list.
    const Ref<SceneObject> picture = Instantiate("Picture", mixPrefab.at(data->prefabIndex), Object());
    picture->Find<SpriteRenderer>("Sprite")->sprite = data->sprite;
    picture->SetPosition(positions[slot]->Position());
    picture->Get<ClipPlayer>()->Play(mixAnimations[slot]);
}

}  // namespace Korvane::Vardelle
