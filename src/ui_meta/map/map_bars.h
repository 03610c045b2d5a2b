#pragma once

#include <vector>

#include "shell/prelude.h"

namespace engine {
class Toggle;
}

namespace Korvane::Vardelle {

/// A top bar for the map scene: lives, coins, a video for free coins, and a button that submits the score.
class UITopLevelSelect final : public Component {
    void OnCreate() override;
    void OnStart() override;
    void SetUpFreeCoins();
    void RefreshView();
};

/// A tab bar for the map scene: the shop, the map itself and the leaderboard. It alone closes those panels.
class UIBottomLevelSelect final : public Component {
public:
    /// On the map the shop has no close button, so it is opened through this bar, if the scene has one.
    static void OpenShop();

    void OnToggleClick(int index);

    std::vector<Ref<Toggle>> toggles;

private:
    void OnCreate() override;
    void ShowToggles();

    int currentToogleIndex = 1;
    /// Setting a toggle raises its event just as a click does.
    bool settingToggles = false;
};

}  // namespace Korvane::Vardelle
