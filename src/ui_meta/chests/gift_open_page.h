#pragma once

#include <string>
#include <vector>

#include "shell/panels/base_ui_panel.h"
#include "ui_meta/rewards/rewards.h"

namespace engine {
class Skeleton;
}

namespace Korvane::Vardelle {

class UIGiftProp;
struct PlayerLevelTaskData;

/// Tibo brings what a chest held. It is only a show: the rewards are granted as the chest is spent, so
/// that nothing is lost however it ends.
class GiftOpenPage final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::GiftOpenPage; }

    // Call one of these in the call that opens the page. A list names no more kinds than there are `props`.
    void SetProps(const PlayerLevelTaskData& gift);
    void SetProps(const std::vector<std::string>& rewards);
    /// Gives the player what the page shows.
    void Grant() const { GrantRewards(mapReward); }

    std::vector<VideoRewardItem> videoRewardItems;
    std::vector<Ref<UIGiftProp>> props;
    Ref<Skeleton> fish;
    Ref<SceneObject> fishEnd;
    Ref<SceneObject> fx_paopao;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void OnGetReward();
    Routine Reveal();
    void ChangeFishPace(float timeScale);
    void OnComplete();

    Rewards mapReward;
    Ref<Button> btnGetReward, btnComplete;
};

}  // namespace Korvane::Vardelle
