/*
 * Builds the buttons of the interface in layers. A face is placed first, then MakePressable gives
 * the object its `Button`, its target and its animator states, and last comes the component that
 * plays those states. The keys with captions, prices or signs take their face from AddKey and
 * derive all inner measures from the height of the placed box, so an object must have its final
 * size before it is made a button. Nothing here is measured again if the size changes later.
 */
#include "content/kit/buttons.h"

#include <fmt/core.h>

#include "content/kit/lists.h"
#include "content/kit/motions.h"
#include "engine/assets/assets.h"
#include "engine/render/sprites/sprite.h"
#include "shell/widgets/buttons/button_transition.h"
#include "shell/widgets/buttons/ex_button.h"

namespace Korvane::Vardelle::Kit {
namespace {

// Shares of a button's height.
constexpr float kCaptionSize = 0.46f;
// At a height of 64 a sign is 38.4 across, a side margin 16.64 and a caption's letters 29.44.
constexpr float kSignSize = 0.6f;
constexpr float kSideMargin = 0.26f;
/// The face lies above the lip, so what stands on it is this far above the middle.
constexpr float kFaceRise = 0.06f;

/// The height at which a button's corners are as they were drawn.
constexpr float kDrawnHeight = 64;

/// The box on a button's face between two distances from its sides.
Box OnFace(float height, float left, float right) {
    // A bottom margin of twice the rise lifts the middle of the box by the rise itself: at a
    // height of 100 the margin is 12 and the middle moves up 6. Captions thus line up with signs,
    // which are shifted by the rise directly.
    return Fill({left, 0, right, 2 * kFaceRise * height});
}

// `shape` is the start of a sprite path, which the hue completes. The border is scaled with the
// height, so corners keep their proportions: 1 at a height of 64, 1.5 at 96.
Button& AddKey(Host parent, std::string name, const Box& box, std::string_view shape, Hue hue) {
    Image& face = AddPlate(parent, std::move(name), box, InHue(shape, hue));
    face.greyedSprite = Load<Sprite>(InHue(shape, Hue::Grey));
    face.borderScale = HeightOf(face) / kDrawnHeight;
    return MakeButton(face);
}

Button& WithSign(Button& button, std::string_view iconPath) {
    const float height = HeightOf(button);
    AddIcon(button, "Icon", At(0, kFaceRise * height, kSignSize * height), iconPath);
    return button;
}

// Each side is widened by itself: 30 by 60 becomes 44 by 60, while 50 by 50 needs no extra child.
// A stretched object is left alone, because its `SizeDelta` is the difference from its parent's
// size and not a size.
void WidenTarget(SceneObject& object) {
    const RectTransform& rect = RectTransform::Of(object);
    if (rect.AnchorMin() != rect.AnchorMax()) return;
    const Vec2 target = glm::max(rect.SizeDelta(), kSmallestTarget);
    if (target != rect.SizeDelta()) AddBlocker(object, "Target", At(0, 0, target.x, target.y));
}

/// All of a button but the component that plays the two states.
Button& MakePressable(SceneObject& object, std::string downState, std::string upState) {
    // A button without a picture still needs an image to take the pointer, so it gets a clear one.
    if (!object.Get<Image>()) object.Add<Image>().color = kClear;
    Button& button = object.Add<Button>();
    button.face = object.Get<Image>();
    button.face->takesPointer = true;
    WidenTarget(object);

    Animator& animator = object.GetOrAdd<Animator>();
    animator.AddState({.name = std::move(downState), .clip = Motion::Squash});
    animator.AddState({.name = std::move(upState), .clip = Motion::Rebound, .next = Motion::kIdleState});
    // The release state leads to the idle state by name, so that state must exist. One that the
    // object already had, such as a loop, is kept.
    if (!animator.HasClip(Motion::kIdleState)) animator.AddState({.name = Motion::kIdleState});
    return button;
}

}  // namespace

// The two state names are the ones `ButtonTransition` is paired with here, and MakeExButton has
// another pair for `EXButton`. They are not interchangeable.
Button& MakeButton(Host object) {
    Button& button = MakePressable(*object, "Pressed", "Clicked");
    object->Add<ButtonTransition>();
    return button;
}

Button& MakeExButton(Host object) {
    Button& button = MakePressable(*object, "ButtonDown", "ButtonUp");
    object->Add<EXButton>();
    return button;
}

Button& AddButton(Host parent, std::string name, const Box& box, std::string_view spritePath) {
    SceneObject& object = AddGroup(parent, std::move(name), box);
    if (!spritePath.empty()) MakePlate(object, spritePath);
    return MakeButton(object);
}

Button& AddTextButton(Host parent, std::string name, const Box& box, std::string_view caption, Hue hue,
                      std::string_view iconPath) {
    Button& button = AddKey(parent, std::move(name), box, "UI/button_", hue);
    const float height = HeightOf(button);
    const float margin = kSideMargin * height;
    const float icon = iconPath.empty() ? 0 : kSignSize * height;
    if (icon > 0) {
        // The icon's middle is half its width past the margin, and the caption begins where the
        // icon ends. At a height of 50 that is 13 + 15 = 28 for the middle and 13 + 30 = 43 for
        // the caption.
        AddIcon(button, "Icon", At(Anchor::kLeft, margin + icon / 2, kFaceRise * height, icon), iconPath);
    }
    AddLabel(button, "Text", OnFace(height, margin + icon, margin), caption,
             OnHue(kCaptionSize * height, hue));
    return button;
}

Button& AddPriceButton(Host parent, std::string name, const Box& box, std::string_view caption, int price,
                       Hue hue) {
    Button& button = AddKey(parent, std::move(name), box, "UI/button_", hue);
    const float height = HeightOf(button);
    const float margin = kSideMargin * height;
    const Lettering look = OnHue(kCaptionSize * height, hue);

    // Room for the coin and four digits.
    const float priceWidth = kSignSize * height + 2.4f * look.style.size;
    // The price is kept at the right, and the caption ends where it starts. Without a caption the
    // price row has the whole face between the margins.
    const float priceStart = caption.empty() ? margin : button.face->GetRect().Size().x - margin - priceWidth;
    if (!caption.empty()) {
        AddLabel(button, "Text", OnFace(height, margin, margin + priceWidth), caption, look);
    }

    SceneObject& tag = AddRow(button, "Price", OnFace(height, priceStart, margin), 3).Object();
    AddIcon(tag, "Icon", At(0, 0, kSignSize * height), "UI/coin");
    Text& amount = AddLabel(tag, "Text", At(0, 0, priceWidth, height), std::to_string(price), look);
    amount.style.minSize = 0;
    // The label shrinks or grows to its digits, so the row sets the coin right beside the number
    // instead of beside an empty box.
    amount.fitWidth = true;
    return button;
}

Button& AddRoundButton(Host parent, std::string name, const Box& box, std::string_view iconPath, Hue hue) {
    return WithSign(AddKey(parent, std::move(name), box, "UI/round_", hue), iconPath);
}

Button& AddSquareButton(Host parent, std::string name, const Box& box, std::string_view iconPath, Hue hue) {
    return WithSign(AddKey(parent, std::move(name), box, "UI/button_", hue), iconPath);
}

Button& AddSwitchButton(Host parent, std::string name, const Box& box, std::string_view subject) {
    Image& face = AddIcon(parent, std::move(name), box, fmt::format("UI/switch_{}_on", subject));
    const Sprite* off = Load<Sprite>(fmt::format("UI/switch_{}_off", subject));
    Button& button = MakeExButton(face);
    EXButton& faces = *face.Object().Get<EXButton>();
    // Both entries of a pair are the same sprite, so a press alone does not change the picture. It
    // changes only between on and off.
    faces.OnSpriteSwap = {face.sprite, face.sprite};
    faces.OffSpriteSwap = {off, off};
    return button;
}

}  // namespace Korvane::Vardelle::Kit
