#pragma once

#include <vector>

#include "shell/panels/base_ui_panel.h"

namespace engine {
class Text;
}

namespace Korvane::Vardelle {

/// The ways to more lives: a refill for coins, one for a video, or the team.
class UIBuyLife final : public BaseUIPanel {
public:
    static constexpr int kRefillPrice = 900;

    UIType GetUIType() const override { return UIType::BuyLife; }
    void RefreshView() override;
    void OnClose() override;
    void OnFrameCloseComplete() override { BaseUIPanel::OnClose(); }

    /// With too few coins it leads to the shop.
    void OnBuyLife();
    void OnBtnADClick();
    /// Leads to the team, and gives up a running level for that.
    void OnAskLivesBtnClick();

    /// What is shown at full lives, and below that.
    Ref<SceneObject> transFull, transUnfull;
    Ref<Text> textMainContent;
    /// One for each life, shown while the player has it.
    std::vector<Ref<SceneObject>> hearts;
    /// How far below the frame's top the buttons begin. The frame ends under the last one that is shown.
    float buttonsTop = 0;

private:
    void FindComponents() override;
    void OnStart() override;
    void Update() override;
    void RefreshButtons();
    void StackButtons();

    Ref<Button> buttonStore, btnAD, btnBuyNoAD, btnFullOK, btnAskLives;
};

}  // namespace Korvane::Vardelle
