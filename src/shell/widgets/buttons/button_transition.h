#pragma once

#include <string>

#include "engine/ui/pointer/pointer_event.h"
#include "shell/prelude.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

/// Gives the `Button` on its object a press that is heard and that sets the triggers of an animator. While
/// the button is not interactable, the outline of its first outlined text is grey.
class ButtonTransition final : public Component, public PressHandler {
public:
    bool useGrayEffect = true;
    std::string m_Pressed = "Pressed";
    std::string m_Clicked = "Clicked";
    /// Both are looked for on the object when they are not set.
    Ref<Animator> m_Animator;
    Ref<Button> m_Button;

private:
    void OnStart() override;
    void Update() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    bool Interactable() const;

    Ref<Text> outlined;
    Color originOutlineColor;
};

}  // namespace Korvane::Vardelle
