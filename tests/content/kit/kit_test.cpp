/*
 * Builds interface parts on a bare canvas and works them with a simulated pointer. Each test shows
 * a part through the fixture, lets frames pass, then taps, holds or triggers it and reads click
 * counts, scales or callbacks. Taps are given in screen pixels, so positions of objects are first
 * converted from the world.
 */
#include "content/kit/kit.h"

#include "engine/ui/canvas.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

// Stands in for a dialog's owner. It counts its calls, so that a callback sent twice is told apart
// from one sent once.
struct CountingPanel : Component {
    void OnFrameShowComplete() { ++shown; }
    void OnFrameCloseComplete() { ++closed; }

    int shown = 0;
    int closed = 0;
};

class InterfaceKit : public testing::Test {
protected:
    Ref<SceneObject> Show(const Builder& build) {
        const Ref<SceneObject> root = Instantiate("Panel", build, canvas);
        // Frames pass before the object is handed back, so callers read positions from a canvas
        // that has already run.
        engine.Step(2);
        return root;
    }

    /// A button on the screen that counts its clicks.
    Ref<SceneObject> ShowButton(const Box& box) {
        return Show([&](SceneObject& root) {
                   AddRoundButton(Place(root, Fill()), "Button", box, "UI/glyph_plus")
                       .onClick.Add(root, [this] { ++clicks; });
               })
            ->Find("Button");
    }

    static Vec2 PixelOf(Ref<SceneObject> object) { return Canvas::WorldToScreen(Vec2{object->Position()}); }

    // Members are initialised in the order of their declaration, so the engine has to stay above
    // the canvas that is created in it.
    TestEngine engine;
    Ref<SceneObject> canvas = Instantiate("Canvas", [](SceneObject& root) { MakeCanvas(root, 0); });
    int clicks = 0;
};

TEST_F(InterfaceKit, ASmallButtonTakesPressesOverAFingersWidth) {
    const Vec2 centre = PixelOf(ShowButton(At(0, 0, 24)));
    // This corner lies about 28 pixels from the centre and counts, while 24 pixels straight to the
    // side does not: the area that takes presses is square, and its edge falls between 20 and 24.
    engine.Tap(centre + Vec2{20, -20});
    EXPECT_EQ(clicks, 1);
    engine.Tap(centre + Vec2{24, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceKit, AButtonSquashesWhileHeldAndSpringsBack) {
    const Ref<SceneObject> button = ShowButton(At(0, 0, 64));
    engine.Press(PixelOf(button));
    engine.Run(0.5);
    EXPECT_LT(button->LocalScale().y, 0.95f);
    engine.Release();
    engine.Run(0.5);
    // An exact comparison: the spring must finish on the resting scale, not merely close to it.
    EXPECT_EQ(button->LocalScale(), Vec3{1});
}

TEST_F(InterfaceKit, ADialogStopsThePointerEvenWithoutItsBackdrop) {
    const Ref<SceneObject> behind = ShowButton(At(Anchor::kBottomLeft, 40, 40, 64));
    const Ref<SceneObject> dialog = Show([](SceneObject& root) { AddDialog(root, {.title = "Title"}); });
    // With its own image off, the dialog has to stop the tap by some other means. The button was
    // shown first and so lies behind it.
    dialog->Get<Image>()->SetEnabled(false);
    engine.Tap(PixelOf(behind));
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceKit, ADialogTellsItsPanelOnceOfEachAnimationsEnd) {
    const Ref<SceneObject> dialog = Show([](SceneObject& root) {
        AddDialog(root, {});
        AnimateDialog(root.Add<CountingPanel>());
    });
    const Ref<CountingPanel> panel = dialog->Get<CountingPanel>();
    dialog->Get<Animator>()->SetTrigger("Show");
    engine.Run(1);
    EXPECT_EQ(panel->shown, 1);
    EXPECT_EQ(panel->closed, 0);
    // The content must come to rest at exactly full size, with no remainder of the opening
    // movement.
    EXPECT_EQ(dialog->Find("Content")->LocalScale(), Vec3{1});

    dialog->Get<Animator>()->SetTrigger("Hide");
    engine.Run(1);
    EXPECT_EQ(panel->closed, 1);
}

}  // namespace
}  // namespace Korvane::Vardelle
