#pragma once

#include "shell/prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace Korvane::Vardelle {

class Board;

/// The pause panel. It covers the board and stops nothing: a timed level's clock runs on.
class UIPause final : public Component {
public:
    void Show();
    /// Whether Home and Retry may act: not once the level is as good as decided.
    bool CanClick() const;

    bool isShow = false;
    /// Set by the scene.
    Ref<Board> board;

private:
    void OnCreate() override;
    void OnClose();
    void OnButtonQuitClick();
    void OnBtnReplay();
    bool Leave();

    Ref<Button> btnQuit, btnReplay;
};

}  // namespace Korvane::Vardelle
