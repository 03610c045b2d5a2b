// The episode's background and fish on the home page.

#include <algorithm>

#include "engine/anim/skeletons/skeleton.h"
#include "engine/core/per_game.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "shell/config/tables/data_map_const.h"
#include "shell/config/tables/data_prefab.h"
#include "shell/resources/res_mgr.h"
#include "ui_meta/home/game_main_page.h"
#include "ui_meta/map/progress.h"

namespace Korvane::Vardelle {
namespace {

/// The first fish stay unseen for this long, while their entrance begins.
constexpr float kFishEntranceDelay = 0.2f;

// Held through PerGame and not in the page, so a page that is made again in the same game finds
// the flag already cleared and its fish skip the entrance.
struct ThisRun {
    bool firstOpen = true;
};

}  // namespace

void GameMainPage::ChangeSceneBGAndFish(int indexOffset) {
    const int count = static_cast<int>(BGsInMainMenu.size());
    // An index outside the range goes to the opposite end and is not reduced by a remainder: with
    // five backgrounds, 5 and 7 both give 0, and -1 and -3 both give 4.
    const int episode = indexOffset < 0 ? count - 1 : indexOffset < count ? indexOffset : 0;
    // The new index is stored as the old one is compared. Asking again for the episode on show
    // ends here, so its fish are not destroyed and made anew, which would restart their animation.
    if (std::exchange(currentBGIndex, episode) == episode) return;

    rawImage->sprite = BGsInMainMenu[episode];
    Destroy(currentFishObject);
    if (episode >= std::ssize(SceneFishObjects)) return;
    currentFishObject = Instantiate(SceneFishObjects[episode], SceneFishRoot);
    fxCaidai->SetActive(episode == 0);
    if (episode == 0) GreetWithFish();
}

void GameMainPage::DecodeNextEpisodeAhead() {
    const int next = Progress::CurrentEpisode() + 1;
    // Holds the level at which an episode opens, by episode. If the next one starts at level 21,
    // the test below passes while the newest level is 20.
    const auto& starts = DataMapConst::levelMapOpenList;
    // Only the win of an episode's last level leads on, and until then the pages would only take room.
    if (next >= std::ssize(starts) || Progress::NewestLevel() != starts[next] - 1) return;
    if (std::exchange(episodeDecodedAhead, next) != next) DecodeEpisodeAhead(next);
}

void GameMainPage::DecodeEpisodeAhead(int episode) const {
    if (episode < 0 || episode >= std::ssize(BGsInMainMenu)) return;
    std::vector<std::string> paths{BGsInMainMenu[episode]->Path()};
    if (episode < std::ssize(SceneFishObjects)) paths.push_back(SceneFishObjects[episode]->spritePath);
    // The picture with which the star flow announces the episode.
    if (const Ref<DataPrefab> data = DataPrefab::Instance(); data) {
        const auto& episodes = data->episodeDatas;
        // Matched by unlock level, the same key by which the star flow picks the episode to
        // announce, so both arrive at the same entry.
        const auto announced = std::ranges::find(episodes, DataMapConst::levelMapOpenList.at(episode),
                                                 &DataPrefab::EpisodeData::UnlockLevel);
        if (announced != episodes.end()) paths.push_back(announced->FramePicture);
    }
    for (const std::string& path : paths) {
        if (!path.empty()) ResMgr::GetInstance().LoadAsset(path, nullptr, AssetType::Sprite, false);
    }
}

void GameMainPage::GreetWithFish() {
    const bool firstOpen = std::exchange(PerGame<ThisRun>().firstOpen, false);
    for (const Ref<Skeleton>& fish : currentFishObject->GetAllInChildren<Skeleton>()) {
        if (!firstOpen) {
            fish->Play("animation2", true);
            continue;
        }
        fish->Play("animation1", false);
        fish->Queue("animation2", true);
        // Unseen but already playing, the fish appears 0.2 seconds into its entrance.
        fish->color.a = 0;
        fish->After(kFishEntranceDelay, [fish] { fish->color.a = 1; });
    }
}

}  // namespace Korvane::Vardelle
