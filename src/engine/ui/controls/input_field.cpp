/*
 * Edits one line of text at its end and shows it with a blinking caret. Typing, backspace and the
 * game's own changes all pass through SetText, which filters, stores, redraws and then tells the
 * listeners. One holder for each game records which field has the keyboard, and Update reads
 * typing only while this field is focused.
 */
#include "engine/ui/controls/input_field.h"

#include <cmath>

#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;

struct Keyboard {
    Ref<InputField> holder;
};

bool IsControlCharacter(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

}  // namespace

void InputField::SetText(std::string_view value) {
    std::u32string characters = DecodeUtf8(value);
    std::erase_if(characters, [this](char32_t character) {
        return digitsOnly ? character < '0' || character > '9' : IsControlCharacter(character);
    });
    // The limit counts characters left after filtering, not bytes: with digits only and a limit of
    // 3, "12a34" becomes "123".
    if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);

    const std::string admitted = EncodeUtf8(characters);
    // Text that comes out unchanged raises no event. Listeners get the local copy, which stays as
    // it is even if one of them sets the text again.
    if (std::exchange(text, admitted) == admitted) return;
    Show();
    onValueChanged(admitted);
}

void InputField::SetFocused(bool value) {
    // Without this, an unfocused field being disabled would take the keyboard from the field that
    // holds it.
    if (focused == value) return;
    Ref<InputField>& holder = PerGame<Keyboard>().holder;
    // The old holder lets go first, as its own call clears `holder` and turns text input off.
    if (value && holder) holder->SetFocused(false);
    holder = value ? this : nullptr;

    focused = value;
    Display::SetTextInput(focused);
    Show();
}

void InputField::OnCreate() {
    SceneObject& caretObject = label->Object().AddChild("Caret");
    caret = caretObject.Add<Image>();
    caret->takesPointer = false;
    Show();
}

void InputField::Update() {
    if (!focused) return;
    if (Input().PointerPressed()) {
        const Ref<SceneObject> hit = InterfaceAt(Input().PointerPosition());
        if (!hit || !hit->IsUnder(Object())) return SetFocused(false);
    }
    // Visible for the first half of each second since the last change: shown at 0.3, hidden at
    // 0.7, shown again at 1.2.
    caret->SetEnabled(std::fmod(Time::Real() - shownAt, kBlinkSeconds) < kBlinkSeconds / 2);
    TakeTyping();
}

void InputField::TakeTyping() {
    for (const InputEvent& event : Input().Typing()) {
        // Enter also drops whatever was typed after it in the same batch.
        if (event.key == Key::Enter) return SetFocused(false);
        if (event.type == InputEvent::Type::Text) {
            SetText(text + event.text);
        } else if (event.key == Key::Backspace && !text.empty()) {
            // Decoded first, so that a character of several bytes, such as "é", goes as a whole.
            std::u32string characters = DecodeUtf8(text);
            characters.pop_back();
            SetText(EncodeUtf8(characters));
        }
    }
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
    // Before OnCreate there is no caret; text set that early is kept, and OnCreate shows it.
    if (!caret) return;
    label->SetText(text);
    caret->SetEnabled(focused);
    if (!focused) return;

    shownAt = Time::Real();
    caret->color = label->color;
    // The label must already hold the new text, since the caret's size and place are measured from
    // it.
    caret->GetRect().SetSize({kCaretWidth, label->Block().FittedSize()});
    caret->Object().SetLocalPosition({label->Block().EndPosition() + Vec2{kCaretWidth, 0}, 0});
}

}  // namespace engine
