/*
 * Drives buttons, toggles, sliders, input fields, scroll views and scrollbars with simulated input
 * and checks the values and callbacks that come out. Each test builds its widgets on the fixture's
 * canvas, sends input through the test engine in screen pixels with y growing upwards, and reads
 * the state back. The expected numbers rest on a 480 by 800 window, so a box without an offset is
 * centred on (240, 400).
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "support/engine/interface.h"
#include "support/engine/test_engine.h"
#include "support/engine/widgets.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Controls : public testing::Test {
protected:
    // Declared before canvas, since members are initialised in order and the engine must exist
    // when AddCanvas runs.
    TestEngine game;
    SceneObject& canvas = AddCanvas();
};

TEST_F(Controls, AButtonThatIsNotInteractableSwallowsTheClick) {
    std::vector<std::string> clicks;
    auto& page = AddBox(canvas, "Page", {}, {400, 400}).Add<Button>();
    auto& button = AddBox(page.Object(), "Button").Add<Button>();
    button.face = button.Object().Get<Image>();
    page.onClick.Add(canvas, [&] { clicks.emplace_back("page"); });
    button.onClick.Add(canvas, [&] { clicks.emplace_back("button"); });

    Click(game, button);
    button.SetInteractable(false);
    Click(game, button);

    // One entry covers both clicks: the first does not reach the page behind the button, and the
    // second, on the greyed button, is heard by neither.
    EXPECT_THAT(clicks, ElementsAre("button"));
    EXPECT_TRUE(button.face->greyed);
}

TEST_F(Controls, AToggleTellsOfChangesOnly) {
    std::vector<bool> changes;
    auto& toggle = AddBox(canvas, "Toggle").Add<Toggle>();
    toggle.checkmark = AddBox(toggle.Object(), "Tick");
    toggle.onValueChanged.Add(canvas, [&](bool on) { changes.push_back(on); });

    Click(game, toggle);
    // The click has already turned it on, so setting the same value again must not add an entry.
    toggle.SetIsOn(true);
    Click(game, toggle);

    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_FALSE(toggle.checkmark->IsActive());
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsTrack) {
    auto& slider = AddBox(canvas, "Slider", {}, {200, 40}).Add<Slider>();
    slider.fill = slider.Object().Get<Image>();
    slider.handle = RectTransform::Of(AddBox(slider.Object(), "Knob", {}, {20, 20}));

    // The track runs from x 140 to 340, so a press at 190 gives (190 - 140) / 200 = 0.25.
    game.Press({190, 400});
    EXPECT_NEAR(slider.fill->fillAmount, 0.25f, 1e-4);
    EXPECT_NEAR(ScreenCenterOf(slider.handle->Object()).x, 190, 0.01);
    // Past the right end the value stops at 1, and leaving the 40-pixel-high track vertically does
    // not end the drag.
    game.MoveTo({470, 100});
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersWhileItHasTheFocus) {
    Ref<InputField> field;
    const auto build = [&field](SceneObject& root) {
        root.Add<Image>();
        field = root.Add<InputField>();
        field->label = root.AddChild("Text").Add<Text>();
        field->characterLimit = 4;
    };
    Instantiate("Field", build, canvas);
    std::vector<std::string> changes;
    field->onValueChanged.Add(canvas, [&](const std::string& text) { changes.push_back(text); });

    game.Type("unheard");
    Click(game, *field);
    // The line break is dropped and the limit of 4 counts characters, not bytes, so both
    // exclamation marks are cut. The whole call reports one change.
    game.Type("Zo\n\u00eb\u9b5a!!");
    // The field is full, so nothing is added and no change is reported.
    game.Type("full");
    // Removes the last character whole, although it takes three bytes in UTF-8.
    game.PressKey(Key::Backspace);
    // A tap outside the field takes the focus away, so the "x" that follows is lost.
    game.Tap({10, 10});
    game.Type("x");

    EXPECT_THAT(changes, ElementsAre("Zo\u00eb\u9b5a", "Zo\u00eb"));
    EXPECT_EQ(TextAt("Field/Text"), "Zo\u00eb");

    field->digitsOnly = true;
    field->SetText("-1a2");
    EXPECT_EQ(field->GetText(), "12");
}

/// A view of 200 pixels on a list of 1000.
class Scrolling : public Controls {
protected:
    float Scrolled() const { return view.content->AnchoredPosition().y; }

    ScrollRect& view = MakeScrollView(AddBox(canvas, "List", {}, {200, 200}), {200, 1000});
};

TEST_F(Scrolling, FollowsADragAndStaysWhereThePointerRested) {
    game.Press({240, 320});
    // These first 10 pixels only turn the press into a drag. Scrolling counts from here, which
    // gives 480 - 330 = 150.
    game.MoveTo({240, 330});
    game.MoveTo({300, 480});
    // Resting before the release lets the speed of the drag die away, so no glide follows.
    game.Run(0.6);
    game.Release();
    game.Run(1);

    EXPECT_NEAR(Scrolled(), 150, 0.1);
    EXPECT_EQ(view.content->AnchoredPosition().x, 0);
}

TEST_F(Scrolling, GlidesAfterAFlingUntilItIsCaught) {
    game.Drag({240, 320}, {240, 400}, 8);
    const float atRelease = Scrolled();
    game.Run(0.2);
    EXPECT_GT(Scrolled(), atRelease + 40);

    // A press alone stops the glide, and the content must then stay exactly where it was caught.
    game.Press({240, 400});
    const float caught = Scrolled();
    game.Run(0.5);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(Scrolling, ComesToRestExactlyAtAnEndAndThenFallsSilent) {
    game.Press({240, 480});
    game.MoveTo({240, 460});
    game.MoveTo({240, 60});
    // Pulled 400 pixels past the top, the content follows by less than 200, because it resists
    // beyond its ends.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    game.Release();
    game.Run(2);
    EXPECT_EQ(Scrolled(), 0);

    // The scroll range is 1000 - 200 = 800, so this is offset 400. The drag adds at most 290, and
    // the glide has to cover the rest of the way to 800.
    view.SetVerticalNormalizedPosition(0.5f);
    game.Drag({240, 310}, {240, 600});
    game.Run(2);
    EXPECT_EQ(Scrolled(), 800);

    // Added only once the view has settled, so a single late callback fails the test.
    view.onValueChanged.Add(canvas, [](Vec2) { ADD_FAILURE() << "it still moves"; });
    game.Run(0.5);
}

TEST_F(Scrolling, TakesTheWheelUpToItsEnds) {
    game.MoveTo({240, 400});
    // The cases build on each other, at 60 pixels a notch: 0 to 120, then 120 - 300 held at 0,
    // then 5940 held at 800.
    for (const auto& [notches, expected] : {std::pair{-2, 120}, {5, 0}, {-99, 800}}) {
        game.Engine().Post({InputEvent::Type::Wheel, {0, notches}});
        game.Step();
        EXPECT_EQ(Scrolled(), expected);
    }
}

TEST_F(Scrolling, ReturnsWhenItsContentBecomesShorterThanTheView) {
    view.SetVerticalNormalizedPosition(0);
    view.content->SetSize({200, 50});
    game.Run(2);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Controls, AScrollbarAndItsViewFollowEachOther) {
    auto& bar = AddBox(canvas, "Bar", {200, 0}, {20, 400}).Add<Scrollbar>();
    bar.vertical = true;
    bar.handle = RectTransform::Of(AddBox(bar.Object(), "Handle"));
    Ref<ScrollRect> view;
    const auto build = [&](SceneObject& root) {
        view = MakeScrollView(AddBox(root, "View", {}, {200, 200}), {200, 800});
        view->verticalScrollbar = bar;
    };
    Instantiate("Frame", build, canvas);
    game.Step();
    // The view shows 200 of 800, so the handle fills a quarter of the 400-pixel bar. At the top it
    // spans 500 to 600, with its centre at 550.
    EXPECT_NEAR(ScreenCenterOf(bar.handle->Object()).y, 550, 0.01);

    // The handle can travel 400 - 100 = 300 pixels. Moving it by 150 is half of that, and half of
    // the 600-pixel scroll range is 300.
    game.Drag({440, 580}, {440, 430});
    EXPECT_NEAR(view->content->AnchoredPosition().y, 300, 0.1);
}

}  // namespace
}  // namespace engine
