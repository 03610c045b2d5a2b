#pragma once

#include <string_view>

#include "shell/panels/base_ui_panel.h"

namespace engine {
class Text;
}

namespace Korvane::Vardelle {

/// The shop as a panel. In a level it is a dialog; on the map it is a page that the bottom bar closes.
class UIStore final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::Store; }
    bool HideBGImage() const override { return false; }
    void RefreshView() override;

    void BuyItem(std::string_view itemName);
    void OnFreeCoin();

    /// Hidden when there is no video to watch.
    Ref<Button> btnFreeCoin;
    Ref<Text> textCoinCount;

private:
    void FindComponents() override;
    void OnStart() override;
};

}  // namespace Korvane::Vardelle
