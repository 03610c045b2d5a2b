#pragma once

#include "shell/panels/base_ui_panel.h"

namespace engine {
class Skeleton;
}

namespace Korvane::Vardelle {

/// The star gift of the chapter page, which trades collected stars for coins.
class StarsRewardPage final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::StarsRewardPage; }
    void OnClose() override { HideInAnim(); }
    void OnFrameCloseComplete() override;

private:
    enum class Gift { Locked, Ready, Opening, Claimed };

    void FindComponents() override;
    void OnStart() override;
    void OnOK();
    /// Does something only once, and only for a gift that was opened.
    void Claim();

    Ref<Button> btn;
    Ref<Skeleton> spineGift;
    Gift gift = Gift::Locked;
};

}  // namespace Korvane::Vardelle
