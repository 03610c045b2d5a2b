#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/control.h"

namespace engine {

class Image;
class Text;

/// One line of typed UTF-8 text. A press gives it the keyboard; Enter or a press elsewhere takes that away.
class InputField final : public Control {
public:
    const std::string& GetText() const { return text; }
    /// Drops control characters, what the field does not admit and what is over its limit.
    void SetText(std::string_view value);

    void SetFocused(bool value);

    void OnCreate() override;
    void OnDisable() override { SetFocused(false); }
    void Update() override;
    void OnPointerDown(const PointerEvent&) override { SetFocused(Interactable()); }

    /// Shows the text. Let its style shrink, so that the longest entry fits.
    Ref<Text> label;
    /// Optional: active while the field is empty and not focused.
    Ref<SceneObject> placeholder;
    /// In characters; 0 for no limit.
    int characterLimit = 0;
    bool digitsOnly = false;
    /// Raised by every change, the player's or the game's.
    Event<const std::string&> onValueChanged;

private:
    void TakeTyping();
    void Show();

    std::string text;
    Ref<Image> caret;
    bool focused = false;
    /// Real time of the last change, from which the caret's blinking is counted.
    double shownAt = 0;
};

}  // namespace engine
