/*
 * Dresses the tip for a red or a blue chest as it starts, choosing title, picture and content
 * block by `giftType`. The fields are read only in `OnStart`, so later changes to them don't show.
 */
#include "ui_meta/chests/ui_giftbox_tip.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/player/game_data_manager.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::string_view textRedTitle = "Tibo's Award";
constexpr std::string_view textBlueTitle = "Tibo's Gift";

}  // namespace

void UIGiftboxTip::OnStart() {
    BaseUIPanel::OnStart();
    ShowInAnim();

    const bool red = giftType == Type::Red;
    FindGameObject<Text>("TextTitle")->SetText(red ? textRedTitle : textBlueTitle);
    FindGameObject<Image>("ImageGiftbox")->sprite = red ? spriteRed : spriteBlue;
    FindGameObject("TextContentRed")->SetActive(red);
    FindGameObject("TextContentBlue")->SetActive(!red);

    // Both texts are filled, though only one block is visible. The star count comes from the
    // player's record, the level from whoever opened the tip.
    const int stars = GameDataManager::Instance().GetPlayerStarTaskData().targetStar;
    FindGameObject<Text>("TextContentRed/Text")->SetText(fmt::format("{} stars", stars));
    FindGameObject<Text>("TextContentBlue/Text")->SetText(fmt::format("Level {}", targetLevel));
}

}  // namespace Korvane::Vardelle
