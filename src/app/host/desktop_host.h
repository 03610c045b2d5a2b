#pragma once

#include "host/host_app.h"
#include "shell/prelude.h"

namespace engine {
class Runtime;
}

namespace Korvane::Vardelle {

/// The host of a player's run on the desktop. It has no adverts, videos, store or leaderboard, and sends
/// nothing anywhere. Its two dialogs are drawn over the game, one at a time, and so are the game's
/// notices.
class DesktopHost final : public HostApp {
public:
    /// The runtime that gets the answers.
    explicit DesktopHost(Runtime& runtime);

    /// Asks whether to quit. While one of the dialogs is up, it closes that instead.
    void OnBackPressed() override;
    /// Says that there is no store, and grants nothing.
    void Pay(std::string_view skuId) override;

private:
    void Answer(const char* button);

    Runtime& runtime;
    Ref<SceneObject> dialog;
};

}  // namespace Korvane::Vardelle
