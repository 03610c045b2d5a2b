/*
 * Fills the announcement from the episode record handed to `SetData`, which swaps the picture and
 * puts a new creature under it.
 */
#include "ui_meta/chapters/ui_panel_episode_unlock.h"

#include "engine/assets/assets.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "fx/audio/audio_manager.h"
#include "shell/config/configure.h"
#include "shell/config/tables/data_prefab.h"

namespace Korvane::Vardelle {

void UIPanelEpisodeUnlock::FindComponents() {
    DelegateButton("ButtonContinue", [this] { OnClose(); });
}

void UIPanelEpisodeUnlock::SetData(std::any value) {
    BaseUIPanel::SetData(std::move(value));
    // The pointer form of `any_cast` gives null for an empty value or another type, and the panel
    // then keeps what it showed.
    const auto* episodeData = std::any_cast<DataPrefab::EpisodeData>(&data);
    if (!episodeData) return;

    FindGameObject<Image>("ImageEpisodePicture")->sprite = Load<Sprite>(episodeData->FramePicture);
    // The creature of an earlier call goes first, so that repeated calls don't pile them up.
    Destroy(FishAnimGO);
    FishAnimGO = Instantiate(episodeData->FishAnimPrefab, FindGameObject("ImageEpisodePicture/FishRoot"));
}

void UIPanelEpisodeUnlock::PlaySound() {
    AudioManager::Instance().PlaySound(Configure::sound_level_button_change);
}

}  // namespace Korvane::Vardelle
