#pragma once

#include <array>

#include "shell/panels/base_ui_panel.h"

namespace engine {
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

/// The popup that sells one pre-level item in threes. It stays open after a purchase.
class UIBuyGameBeforeItem final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::BuyBeforeItem; }
    using BaseUIPanel::Show;
    /// Offers the item of that index.
    void Show(int index);
    void RefreshView() override;
    void OnClose() override { HideInAnim(); }
    void OnFrameCloseComplete() override { BaseUIPanel::OnClose(); }

    // Set by the template.
    /// The picture and the words for each item.
    std::array<Ref<SceneObject>, 3> pages;
    Ref<Text> textItemPrice;

private:
    void FindComponents() override;
    void OnButtonBuyClick();
    void OnButtonFreeClick();
    void OnButtonBuyCoinClick();

    Ref<Button> btnFree;
    /// The player's coins.
    Ref<Text> textPrice;
    int currentPropIndex = 0;
};

}  // namespace Korvane::Vardelle
