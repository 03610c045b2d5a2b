#pragma once

#include "shell/panels/base_ui_panel.h"

namespace engine {
class Sprite;
}

namespace Korvane::Vardelle {

/// Tells what it takes to open a chest. Fill it in the call that opens it.
class UIGiftboxTip final : public BaseUIPanel {
public:
    enum class Type { Blue, Red };

    UIType GetUIType() const override { return UIType::GiftboxTip; }
    void OnClose() override { HideInAnim(); }
    void OnFrameCloseComplete() override { BaseUIPanel::OnClose(); }

    Type giftType = Type::Blue;
    int targetLevel = 20;
    const Sprite* spriteRed = nullptr;
    const Sprite* spriteBlue = nullptr;

private:
    void OnStart() override;
};

}  // namespace Korvane::Vardelle
