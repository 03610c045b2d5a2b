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

/// Tibo brings what a chest held. The chest is spent by then, so the rewards are granted at the end of the
/// show, or as soon as anything cuts it short.
class GiftOpenPage final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::GiftOpenPage; }

    // Call one of these in the call that opens the page. A list names no more kinds than there are `props`.
    void SetProps(const PlayerLevelTaskData& gift);
    void SetProps(const std::vector<std::string>& rewards);

    std::vector<VideoRewardItem> videoRewardItems;
    std::vector<Ref<UIGiftProp>> props;
    Ref<Skeleton> fish;
    Ref<SceneObject> fishEnd;
    Ref<SceneObject> fx_paopao;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override { Grant(); }
    void OnAppQuit() override { Grant(); }
    /// An app in the background may be ended without notice.
    void OnAppPause(bool paused) override;

    void OnGetReward();
    Routine Reveal();
    void ChangeFishPace(float timeScale);
    void Grant();
    void OnComplete();

    Rewards mapReward;
    Ref<Button> btnGetReward, btnComplete;
    /// Only the developer's key makes it more than one.
    int grantsOwed = 1;
};

}  // namespace Korvane::Vardelle
