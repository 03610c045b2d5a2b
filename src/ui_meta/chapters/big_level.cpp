/*
 * Draws a chapter's card from the player's progress and opens the chapter's levels when it is
 * pressed. The card is drawn once, on creation, so later progress does not change it.
 */
#include "ui_meta/chapters/big_level.h"

#include <algorithm>

#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "shell/panels/ui_manager.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/chapters/small_level_page.h"
#include "ui_meta/map/progress.h"

namespace Korvane::Vardelle {

void BigLevel::OnCreate() {
    BindButton(this, "Button", &BigLevel::OnLevelButtonClick);
    Refresh();
}

void BigLevel::Refresh() {
    const SceneObject& card = Object();
    const bool active = Progress::CurrentEpisode() >= bigLevelIndex;
    card.Find<Button>("Button")->SetInteractable(active);
    // The title is hidden while the chapter is locked, so the lock carries a copy of it.
    card.Find<Text>("Button/Lock/Text")->SetText(card.Find<Text>("Button/TextTitle")->GetText());
    card.Find("Button/Lock")->SetActive(!active);
    for (const char* part : {"Button/TextTitle", "Button/TextLevels", "Button/Slider"}) {
        card.Find(part)->SetActive(active);
    }

    // Chapter 2 starts after 120 levels: 150 passed give 30, or "30/60" and a slider at 0.5. The
    // clamp keeps earlier chapters at 60 and later ones at 0.
    const int passed =
        std::clamp(Progress::LevelsPassed() - LevelCountsInBig * bigLevelIndex, 0, LevelCountsInBig);
    card.Find<Slider>("Button/Slider")->SetValue(static_cast<float>(passed) / LevelCountsInBig);
    card.Find<Text>("Button/Slider/Text")->SetText(fmt::format("{}/{}", passed, LevelCountsInBig));
}

void BigLevel::OnLevelButtonClick() {
    // Must be set before the page is shown, so that it opens on this chapter.
    SmallLevelPage::SetBigLevelIndex(bigLevelIndex);
    UIManager& panels = UIManager::Instance();
    panels.HidePanel(UIType::BigLevelPage, true);
    panels.HidePanel(UIType::GameMainPage, false);
    panels.ShowPanel(UIType::SmallLevelPage);
}

}  // namespace Korvane::Vardelle
