#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "shell/panels/base_ui_panel.h"
#include "ui_meta/rewards/rewards.h"

namespace Korvane::Vardelle {

/// The popup that lists what the player has just received. It grants nothing itself.
class UIVideoReward final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::VideoReward; }
    bool HideBGImage() const override { return false; }
    void OnClose() override;
    void OnFrameCloseComplete() override { BaseUIPanel::OnClose(); }

    // Both add to what is listed, and a repeated kind adds up. A popup that is closing comes back with the
    // new lines alone.
    void SetItem(VideoRewardType type, int amount) { SetItem({{type, amount}}); }
    void SetItem(const Rewards& datas);

    Rewards rewardMap;
    std::vector<VideoRewardItem> videoRewardItems;
    /// Builds a line: the icon "Image", with the amount "Image/Text".
    Builder PropTemplate;

private:
    enum class Phase { Filling, Shown, Closing };

    void FindComponents() override;
    void OnStart() override;
    void Present();
    void BuildLines();

    Phase phase = Phase::Filling;
};

}  // namespace Korvane::Vardelle
