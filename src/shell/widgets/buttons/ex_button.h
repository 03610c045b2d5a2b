#pragma once

#include <string_view>

#include "shell/prelude.h"
#include "shell/widgets/buttons/uui_event_listener.h"

namespace engine {
class Sprite;
}

namespace Korvane::Vardelle {

/// One look of an `EXButton`. Either sprite may be null.
struct EXSpriteSwap {
    const Sprite* NormalSprite = nullptr;
    const Sprite* PressedSprite = nullptr;
};

/// Gives the `Button` on its object a press that is animated and heard, and an on and an off look between
/// which each release flips. The object's animator needs the states "ButtonDown" and "ButtonUp".
class EXButton final : public Component {
public:
    bool Interactable() const;
    void SetInteractable(bool value);

    /// Puts it in the off state, for a switch that starts switched off.
    void SetOffSprite();

    EXSpriteSwap OnSpriteSwap;
    /// Where it lacks a sprite, the on look's is shown.
    EXSpriteSwap OffSpriteSwap;
    UUIEventListener::Callbacks DragCallback;

private:
    void OnCreate() override;

    void OnPointDown();
    void OnPointUp();
    void OnPointExit();
    void EndPress();
    void FadeTo(std::string_view state);
    /// Shows one sprite of the present state's look.
    void ShowSprite(const Sprite* EXSpriteSwap::*which);

    bool inDown = false;
    bool buttonOff = false;
};

}  // namespace Korvane::Vardelle
