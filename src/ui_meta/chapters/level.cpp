/*
 * Shows one level's button and fades a page of such buttons in, one after another. `Refresh`
 * assigns the level number and has to run before a click, because the click offers whatever number
 * is stored.
 */
#include "ui_meta/chapters/level.h"

#include "engine/anim/clips/clip_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "shell/player/game_data_manager.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/map/progress.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kBeforeFirstFade = 0.1f;
constexpr float kBetweenFades = 0.01f;

}  // namespace

void Level::OnCreate() {
    BindButton(this, "level", &Level::OnButtonClick);
}

void Level::OnButtonClick() {
    Progress::OfferLevel(level);
}

void Level::Refresh(int levelIndex) {
    level = levelIndex;
    const bool locked = Progress::IsLocked(level);
    const SceneObject& button = *Object().Find("level");
    button.Get<Button>()->SetInteractable(!locked);
    button.Find("Lock")->SetActive(locked);
    button.Find("Newest")->SetActive(level == Progress::NewestLevel());
    button.Find("Number")->SetActive(!locked);
    ShowNumber(*button.Find<Text>("Number"), level);

    SceneObject& starRoot = *button.Find("Starts");
    starRoot.SetActive(!locked);
    // A locked level counts as 0 stars, so marks from a level shown here before are cleared as
    // well.
    const int stars = locked ? 0 : GameDataManager::Instance().GetLevelStar(level);
    for (int index = 0; index < starRoot.ChildCount(); ++index) {
        // With 2 stars, children 0 and 1 light up and the rest go dark.
        starRoot.Child(index)->Find("show")->SetActive(index < stars);
    }
}

void Level::SetAlpha(float value) {
    Object().Get<CanvasGroup>()->alpha = value;
}

void Level::DOFade() {
    Object().Get<ClipPlayer>()->Play();
}

Routine LevelAnimation::FadeIn() {
    const std::vector<Ref<Level>> levels = Object().GetAllInChildren<Level>();
    // All go clear before the first wait, so none is seen ahead of its turn.
    for (const Ref<Level>& level : levels) level->SetAlpha(0);
    co_await WaitSeconds{kBeforeFirstFade};
    for (const Ref<Level>& level : levels) {
        level->DOFade();
        // The starts are staggered and the fades may overlap: the tenth button begins after about
        // 0.1 + 9 * 0.01 = 0.19 seconds, or later if frames are long.
        co_await WaitSeconds{kBetweenFades};
    }
}

}  // namespace Korvane::Vardelle
