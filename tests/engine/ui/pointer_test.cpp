/*
 * Checks which object the pointer hits and which press, click, exit and drag callbacks follow from
 * it. Two small components write the callbacks they receive into a string, and the tests move a
 * simulated pointer and compare that string word by word. Hit tests look at a given position or at
 * the pointer's current one, so tests that use the latter must move the pointer first.
 */
#include <gtest/gtest-spi.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/pointer/hit_test.h"
#include "support/engine/interface.h"
#include "support/engine/test_engine.h"
#include "support/engine/widgets.h"

namespace engine {
namespace {

constexpr Vec2 kMiddle{240, 400};

struct PressLog final : Component, PressHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }

    // Each callback adds a word and a space, so the text shows order and repeats as well as
    // presence.
    std::string heard;
};

struct DragLog final : Component, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }

    std::string heard;
};

class Pointer : public testing::Test {
protected:
    static std::string Topmost(Vec2 position = kMiddle) {
        // The reference is empty when nothing is hit, so it is tested before the name is read.
        const Ref<SceneObject> hit = InterfaceAt(position);
        return hit ? hit->Name() : "nothing";
    }

    TestEngine game;
    SceneObject& canvas = AddCanvas();
};

TEST_F(Pointer, HitsWhatIsDrawnOnTop) {
    SceneObject& first = AddBox(canvas, "First");
    AddBox(canvas, "Second");
    EXPECT_EQ(Topmost(), "Second");

    // A nested canvas with a higher order lifts its object over later siblings, and a negative
    // order puts it below them.
    Canvas& nested = first.Add<Canvas>(1);
    EXPECT_EQ(Topmost(), "First");
    nested.sortingOrder = -1;
    EXPECT_EQ(Topmost(), "Second");

    SceneObject& other = AddCanvas("Other", 5);
    AddBox(other, "Third");
    EXPECT_EQ(Topmost(), "Third");
    // Order 5 no longer helps once the canvas has left its layer, and the hit falls back to the
    // first canvas.
    other.SetLayer(RenderLayer::Default);
    EXPECT_EQ(Topmost(), "Second");
}

TEST_F(Pointer, PassesWhatIsOffOrClippedButNotWhatIsTransparent) {
    SceneObject& parent = AddBox(canvas, "Parent", {0, 200});
    // The two offsets cancel out, which puts the box under the pointer but wholly outside its
    // parent's rectangle. The clip in the last switch therefore hides it completely.
    SceneObject& box = AddBox(parent, "Box", {0, -200});
    auto& group = parent.Add<CanvasGroup>();
    // Stays at 0 for the whole test, so each hit below is on something invisible.
    group.alpha = 0;
    game.MoveTo(kMiddle);
    EXPECT_TRUE(IsPointerOverInterface());

    const std::function<void(bool)> switches[] = {
        [&](bool on) { group.takesPointer = on; },
        [&](bool on) { box.Get<Image>()->takesPointer = on; },
        [&](bool on) { box.Get<Image>()->SetEnabled(on); },
        [&](bool on) { parent.SetActive(on); },
        [&](bool on) { parent.SetLocalScale(on ? 1 : 0); },
        [&](bool on) { parent.GetOrAdd<RectClip>().SetEnabled(!on); },
    };
    // Each switch is undone before the next, so every miss has a single cause. The trace gives the
    // index of the switch that failed.
    for (const auto& set : switches) {
        SCOPED_TRACE(&set - switches);
        set(false);
        EXPECT_FALSE(IsPointerOverInterface());
        set(true);
        EXPECT_EQ(Topmost(), "Box");
    }
}

TEST_F(Pointer, APressClicksUnlessItLeavesOrBecomesADragOfTheList) {
    struct Case {
        std::vector<Vec2> moves;
        bool inList;
        std::string_view press, drag;
    };
    const Case cases[] = {
        {{}, true, "down up click ", ""},
        {{{6, 6}}, true, "down up click ", ""},
        {{{30, 0}}, false, "down up click ", ""},
        {{{80, 0}, {0, 0}, {80, 0}, {0, 0}}, false, "down exit up ", ""},
        {{{0, 12}, {0, 0}}, true, "down exit up ", "begin drag drag end "},
    };
    SceneObject& list = AddBox(canvas, "List", {}, {400, 400});
    auto& drags = list.Add<DragLog>();
    auto& presses = AddBox(list, "Button").Add<PressLog>();
    // Lies under the pointer but has no handler, so the press has to pass up to the button.
    AddBox(presses.Object(), "Icon", {}, {20, 20});

    for (const Case& test : cases) {
        drags.SetEnabled(test.inList);
        game.Press(kMiddle);
        for (const Vec2& move : test.moves) game.MoveTo(kMiddle + move);
        game.Release();
        // Reads the log and empties it for the next case in one step.
        EXPECT_EQ(std::exchange(presses.heard, ""), test.press);
        EXPECT_EQ(std::exchange(drags.heard, ""), test.drag);
    }
}

TEST_F(Pointer, AButtonThatSquashesStillClicksButOneThatGetsCoveredDoesNot) {
    auto& presses = AddBox(canvas, "Button").Add<PressLog>();
    // Close to the edge, so that shrinking the button to 0.9 draws it away from under the pointer.
    game.Press(kMiddle + Vec2{48, 0});
    presses.Object().SetLocalScale(0.9f);
    game.Release();
    EXPECT_EQ(std::exchange(presses.heard, ""), "down up click ");

    game.Press(kMiddle);
    // Appears between press and release. The button still hears the release, but after an exit and
    // without a click.
    AddBox(canvas, "Dialog");
    game.Release();
    EXPECT_EQ(presses.heard, "down exit up ");
}

TEST_F(Pointer, GoesOnWhenAHandlerDestroysItsObject) {
    SceneObject& box = AddBox(canvas, "Box");
    box.Add<Button>().onClick.Add(canvas, [&box] { DestroyImmediate(box); });
    // On the same object as the button, so a handler disappears while the click is being
    // delivered.
    box.Add<PressLog>();
    Click(game, box);
    EXPECT_EQ(Topmost(), "nothing");

    SceneObject& dragged = AddBox(canvas, "Dragged");
    dragged.Add<DragLog>();
    game.Press(kMiddle);
    game.MoveTo(kMiddle + Vec2{20});
    // The drag is still under way, so the move and the release that follow have no target left.
    // Getting through them is the whole check.
    DestroyImmediate(dragged);
    game.MoveTo(kMiddle);
    game.Release();
}

TEST_F(Pointer, ATestCannotClickThroughACover) {
    AddBox(canvas, "Button").Add<Button>();
    AddBox(canvas, "Cover");
    // Click reports the covering object as a test failure, and this macro passes only if exactly
    // that failure occurs.
    EXPECT_NONFATAL_FAILURE(Click(game, "Canvas/Button"), "the pointer hits Canvas/Cover");
}

}  // namespace
}  // namespace engine
