#pragma once

#include "shell/panels/base_ui_panel.h"

namespace Korvane::Vardelle {

/// The switches for music and sound, and a quit button that asks the host.
class SettingPage final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::SettingPage; }

    void OnClose() override { HideInAnim(); }
    void OnFrameCloseComplete() override { BaseUIPanel::OnClose(); }

private:
    void FindComponents() override;
    void OnStart() override;
    void OnSound();
    void OnMusic();
    void OnQuitGame();

    Ref<Button> btnSound, btnMusic;
};

}  // namespace Korvane::Vardelle
