/*
 * Gives the final prize in a chain of delayed steps: the start schedules Reward, which marks the
 * levels as passed, grants the coins and items and shows them, and the end of that popup sets off
 * the panel's own closing.
 */
#include "ui_meta/home/ui_panel_trophy.h"

#include "engine/anim/clips/clip_player.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/init_script.h"
#include "ui_meta/rewards/rewards.h"

namespace Korvane::Vardelle {
namespace {

constexpr int kPrizeCoins = 5000;
constexpr int kPrizeOfEach = 5;

// Seconds from the panel's start, and from the popup's end.
constexpr float kUntilPrize = 1.2f;
constexpr float kUntilHiding = 0.5f, kUntilGone = 1;

}  // namespace

void UIPanelTrophy::OnStart() {
    BaseUIPanel::OnStart();
    CallAfter(kUntilPrize, &UIPanelTrophy::Reward);
}

void UIPanelTrophy::Reward() {
    using enum VideoRewardType;
    Rewards prize{{Coin, kPrizeCoins}};
    for (const VideoRewardType type : {BeforeBomb, BeforeColRow, BeforeSame, Bomb, Hammer}) {
        prize[type] = kPrizeOfEach;
    }

    InitScript::MarkAllLevelPassed();
    GrantRewards(prize);
    ShowRewards(prize);
    // Looked up after ShowRewards, which opens the popup whose end DestroyEvent waits for.
    const auto popup = UIManager::Instance().GetPanelScript<BaseUIPanel>(UIType::VideoReward, false);
    popup->OnDestroyedEvent.Add(this, &UIPanelTrophy::DestroyEvent);
}

void UIPanelTrophy::DestroyEvent() {
    // Both timers start together, so the hiding clip has half a second before the panel closes.
    After(kUntilHiding, [this] { Object().Get<ClipPlayer>()->Play("PanelTrophyHide"); });
    After(kUntilGone, [this] { OnClose(); });
}

}  // namespace Korvane::Vardelle
