#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Board;

/// The panel of a lost level, with the ways to the map and to another try. The life is taken before it shows.
class UIFailed final : public Component {
public:
    void Show() { Object().SetActive(true); }

    /// Set by the scene.
    Ref<Board> board;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit();
    void OnBtnReplay();
};

}  // namespace Korvane::Vardelle
