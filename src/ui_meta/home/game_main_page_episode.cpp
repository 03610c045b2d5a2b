// The episode's background and fish on the home page.

#include "engine/anim/skeletons/skeleton.h"
#include "engine/core/per_game.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "ui_meta/home/game_main_page.h"

namespace Korvane::Vardelle {
namespace {

/// The first fish stay unseen for this long, while their entrance begins.
constexpr float kFishEntranceDelay = 0.2f;

struct ThisRun {
    bool firstOpen = true;
};

}  // namespace

void GameMainPage::ChangeSceneBGAndFish(int indexOffset) {
    const int count = static_cast<int>(BGsInMainMenu.size());
    const int episode = indexOffset < 0 ? count - 1 : indexOffset < count ? indexOffset : 0;
    if (std::exchange(currentBGIndex, episode) == episode) return;

    rawImage->sprite = BGsInMainMenu[episode];
    Destroy(currentFishObject);
    if (episode >= std::ssize(SceneFishObjects)) return;
    currentFishObject = Instantiate(SceneFishObjects[episode], SceneFishRoot);
    fxCaidai->SetActive(episode == 0);
    if (episode == 0) GreetWithFish();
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
        fish->color.a = 0;
        fish->After(kFishEntranceDelay, [fish] { fish->color.a = 1; });
    }
}

}  // namespace Korvane::Vardelle
