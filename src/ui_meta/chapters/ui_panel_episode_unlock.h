#pragma once

#include "shell/panels/base_ui_panel.h"

namespace Korvane::Vardelle {

/// Announces a new episode with its picture and its creature.
class UIPanelEpisodeUnlock final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::UIPanelEpisodeUnlock; }

    /// Takes a `DataPrefab::EpisodeData`.
    void SetData(std::any value) override;
    void PlaySound() override;

private:
    void FindComponents() override;

    Ref<SceneObject> FishAnimGO;
};

}  // namespace Korvane::Vardelle
