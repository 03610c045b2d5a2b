#pragma once

#include "shell/panels/base_ui_panel.h"

namespace Korvane::Vardelle {

/// The leaderboard: a page of the map that the bottom bar opens and closes.
class UIRank final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::Rank; }

    /// Asks the host for the rows. A developer run shows a sample at once.
    void OnConnectClick();
    /// Shows the rows that the host has sent, in the place of any earlier ones.
    void RefreshRank();

private:
    void FindComponents() override;
    void OnStart() override;

    Ref<SceneObject> TransGoogleConnect;
    Ref<Button> btnConnect;
};

}  // namespace Korvane::Vardelle
