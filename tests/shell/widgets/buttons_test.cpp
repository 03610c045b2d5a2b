/*
 * Tests the buttons, toggles and panels of the interface by pressing, dragging and stepping as a
 * player would. Simple widgets run on a bare TestEngine, while those that need sound or the game's
 * canvas run in a TestGame. Animated widgets are looked at partway as well as at the end, so the
 * running times in the tests are tied to the lengths of the animations.
 */
#include "content/kit/buttons.h"

#include "content/kit/dialog.h"
#include "engine/anim/clips/animator.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "shell/config/paths/sound_paths.h"
#include "shell/widgets/buttons/button_enter_level.h"
#include "shell/widgets/buttons/button_transition.h"
#include "shell/widgets/buttons/ex_button.h"
#include "shell/widgets/buttons/ex_toggle.h"
#include "shell/widgets/ex_panel.h"
#include "support/engine/interface.h"
#include "support/engine/near.h"
#include "support/engine/widgets.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

// A box added to the canvas without an offset lies under this point, so a press here hits it.
constexpr Vec2 kMiddle{240, 400};

class SwitchButton : public testing::Test {
protected:
    SwitchButton() {
        // Each pair holds the face at rest and then the face while pressed.
        look.OnSpriteSwap = {&on, &onPressed};
        look.OffSpriteSwap = {&off, &offPressed};
        button.onClick.Add(button, [this] { ++clicks; });
    }

    std::string Face() const { return button.Object().Get<Image>()->sprite->Path(); }

    // Declared before the engine so that they are destroyed after it: the button's look keeps
    // pointers to them.
    const Sprite on{"on"}, onPressed{"on pressed"}, off{"off"}, offPressed{"off pressed"};
    TestEngine game;
    Button& button = AddBox(AddCanvas(), "Music").Add<Button>();
    EXButton& look = button.Object().Add<EXButton>();
    int clicks = 0;
};

TEST_F(SwitchButton, FlipsItsLookWithEachClick) {
    // The pressed face belongs to the state before the click and the released face to the state
    // after it, so two clicks lead from on to off and back.
    for (const auto& [pressed, released] : {std::pair{"on pressed", "off"}, {"off pressed", "on"}}) {
        game.Press(kMiddle);
        EXPECT_EQ(Face(), pressed);
        game.Release();
        EXPECT_EQ(Face(), released);
    }
    EXPECT_EQ(clicks, 2);

    // This third click would turn the button off, but without sprites for that state the last face
    // has to stay.
    look.OffSpriteSwap = {};
    Click(game, button);
    EXPECT_EQ(Face(), "on");
}

TEST_F(SwitchButton, ThatStartsOffStaysOffWhenThePointerLeavesAndComesBack) {
    int drags = 0;
    look.DragCallback.Add(button, [&drags](auto&...) { ++drags; });
    look.SetOffSprite();

    game.Press(kMiddle);
    // Leaves the button while still pressed. Coming back before the release must neither count as
    // a click nor flip the look, though both moves are reported as drags.
    game.MoveTo({400, 400});
    game.MoveTo(kMiddle);
    game.Release();
    EXPECT_EQ(Face(), "off");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(drags, 2);

    // A click on a disabled button must not flip the look; the same click after enabling it does,
    // which shows that the press really hits.
    look.SetInteractable(false);
    Click(game, button);
    EXPECT_EQ(Face(), "off");
    look.SetInteractable(true);
    Click(game, button);
    EXPECT_EQ(Face(), "on");
}

TEST(ButtonTransition, GreysTheOutlineWhileTheButtonIsNotInteractable) {
    constexpr Color kGreen = Color::Hex(0x108020);
    TestEngine game;
    auto& button = AddBox(AddCanvas(), "Buy").Add<Button>();
    const Text& label = button.Object().AddChild("Text").Add<Text>(
        "Buy", TextStyle{.outlineWidth = 2, .outlineColor = kGreen});
    auto& transition = button.Object().Add<ButtonTransition>();
    const auto outlineWhen = [&](bool interactable) {
        button.SetInteractable(interactable);
        // The transition follows the button's state during a step, so the colour may only be read
        // afterwards.
        game.Step();
        return label.style.outlineColor;
    };

    EXPECT_EQ(outlineWhen(false), Color::Hex(0x515151));
    // The original green has to return, so the transition must have kept it before greying the
    // outline.
    EXPECT_EQ(outlineWhen(true), kGreen);
    transition.useGrayEffect = false;
    EXPECT_EQ(outlineWhen(false), kGreen);
}

TEST(ExPanel, SlidesInOverItsBackdropAndIsOpaqueAgainOnceItHasLeft) {
    TestEngine game;
    SceneObject& root = AddBox(AddCanvas(), "Popup");
    SceneObject& content = AddBox(root, "Content", {0, 900});
    auto& panel = root.Add<ExPanel>();
    panel.FadePanel = true;

    panel.Show({});
    game.Run(0.7);
    EXPECT_EQ(root.Get<Image>()->color, kBlack.WithAlpha(0.75f));
    EXPECT_EQ(content.LocalPosition().y, 0);

    std::optional<float> alphaAtTheEnd;
    // Reads the alpha inside the callback, because the content must already be opaque again when
    // the caller hears that the panel is gone. At 0.45 seconds it is nearly transparent and the
    // callback is still due; 0.1 seconds later both are settled.
    panel.Hide({0, -900, 0}, [&] { alphaAtTheEnd = content.Get<CanvasGroup>()->alpha; });
    game.Run(0.45);
    EXPECT_LT(content.Get<CanvasGroup>()->alpha, 0.1f);
    EXPECT_FALSE(alphaAtTheEnd);
    game.Run(0.1);
    EXPECT_EQ(alphaAtTheEnd, 1);
    EXPECT_EQ(content.LocalPosition().y, -900);
    EXPECT_EQ(root.Get<Image>()->color.a, 0);
}

TEST(ButtonLooks, APressIsHeardAndPlaysItsStatesOnlyWhileTheButtonIsInteractable) {
    struct Case {
        Button& (*make)(Kit::Host);
        std::string_view down, up;
    };
    // Both kinds of button must behave alike and differ only in the names of their animation
    // clips.
    for (const auto& [make, down, up] :
         {Case{Kit::MakeButton, "Pressed", "Clicked"}, {Kit::MakeExButton, "ButtonDown", "ButtonUp"}}) {
        TestGame game;
        Button& button = make(AddBox(*FindObject("CanvasUI2"), "Button"));
        const Animator& animator = *button.Object().Get<Animator>();
        button.SetInteractable(false);
        game.Step();
        game.Tap(kMiddle);
        EXPECT_EQ(animator.CurrentClip(), "");

        button.SetInteractable(true);
        game.Press(kMiddle);
        game.Run(0.3);
        EXPECT_EQ(animator.CurrentClip(), down);
        EXPECT_LT(button.Object().LocalScale().y, 1);
        game.Release();
        EXPECT_EQ(animator.CurrentClip(), up);
        game.Run(1);
        EXPECT_EQ(button.Object().LocalScale(), Vec3{1});
        // Exactly one sound: the tap on the disabled button must have been silent.
        EXPECT_THAT(game.mixer.effects, testing::ElementsAre(Configure::SoundButtonClick));
    }
}

TEST(ExToggle, ShowsOneFaceAtATime) {
    TestEngine game;
    auto& toggle = CreateObject("Toggle").Add<ExToggle>();
    // The faces are added after the toggle, so it cannot rely on having found them when it was
    // itself added.
    const SceneObject& on = toggle.Object().AddChild("ToggleOn");
    const SceneObject& off = toggle.Object().AddChild("ToggleOff");
    toggle.ToggleOff();
    EXPECT_TRUE(!toggle.isOn && !on.IsActive() && off.IsActive());
    toggle.ToggleOn();
    EXPECT_TRUE(toggle.isOn && on.IsActive() && !off.IsActive());
}

TEST(ButtonEnterLevel, KeepsASlippingPressFromScrollingTheViewAroundIt) {
    TestEngine game;
    const ScrollRect& view = MakeScrollView(AddBox(AddCanvas(), "View", {}, {200, 200}), {200, 600});
    // The content is 600 high in a view of 200, so an offset of 200 above its centre puts the
    // button in the middle of the part shown at first.
    AddBox(view.content->Object(), "Play", {0, 200}).Add<ButtonEnterLevel>();
    game.Step();
    game.Drag(kMiddle, kMiddle + Vec2{0, 40});
    EXPECT_EQ(view.content->AnchoredPosition().y, 0);
    // The same upward drag 80 to the side misses the button and scrolls, which proves that the
    // button held the view still before.
    game.Drag(kMiddle + Vec2{80, 0}, kMiddle + Vec2{80, 40});
    EXPECT_GT(view.content->AnchoredPosition().y, 0);
}

TEST(ExPanel, PopsItsContentInAndOut) {
    TestGame game;
    SceneObject& root = FindObject("CanvasUI2")->AddChild("Popup");
    const SceneObject& content = Kit::AddOverlay(root, {300, 300});
    Kit::AddPopMotion(root);

    root.Get<ExPanel>()->Show();
    // A few steps in, the content must still be growing; finding it at full size would mean that
    // it appeared without the motion.
    game.Step(3);
    EXPECT_LT(content.LocalScale().x, 1);
    game.Run(1);
    EXPECT_TRUE(IsNear(content.LocalScale(), Vec3{1}));
    EXPECT_EQ(content.Get<CanvasGroup>()->alpha, 1);

    root.Get<ExPanel>()->Hide();
    game.Run(1);
    EXPECT_EQ(content.Get<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(root.Get<Image>()->color.a, 0);
}

}  // namespace
}  // namespace Korvane::Vardelle
