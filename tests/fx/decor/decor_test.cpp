/*
 * Runs small scene decorations in a bare TestEngine and compares what they leave in the scene with
 * plain geometry. The tests build an object, let frames pass with Step or Run, and read back a
 * position, rotation, material offset, sorting order or captured picture. Motion with a known
 * course is sampled at chosen moments of its cycle. The fish choose their own way, so they are
 * held to bounds and followed through their state.
 */
#include "engine/anim/clips/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "fx/decor/fish_control.h"
#include "fx/decor/fish_spanwer.h"
#include "fx/decor/floating_obj.h"
#include "fx/decor/render_order_setting.h"
#include "fx/decor/uv_move.h"
#include "fx/decor/water_wave_effect.h"
#include "support/engine/near.h"
#include "support/engine/test_engine.h"
#include "support/engine/widgets.h"

namespace Korvane::Vardelle {
namespace {

TEST(Decoration, AFloatingObjectCirclesItsPlaceOnceInItsPeriod) {
    TestEngine game;
    const Vec3 home{5, 5, 0};
    const auto bubble = Instantiate("Bubble", [&](SceneObject& root) {
        root.SetLocalPosition(home);
        auto& floating = root.Add<FloatingObj>();
        floating.offset = {1, 1, 0};
        floating.frequency = 2;
        floating.playAwake = true;
    });
    // The period is two seconds, so half a second is a quarter turn. One second more is a half
    // turn, which puts the bubble exactly opposite, at home - away.
    game.Run(0.5);
    const Vec3 away = bubble->Position() - home;
    EXPECT_NEAR(glm::length(away), 1, 1e-3f);
    game.Run(1);
    EXPECT_TRUE(IsNear(bubble->Position(), home - away));

    bubble->Get<FloatingObj>()->Stop();
    // Frames pass after Stop so that a circle still running would carry the bubble off its place
    // again.
    game.Run(0.5);
    EXPECT_EQ(bubble->Position(), home);
}

TEST(Decoration, AScrollingPictureWrapsAndLeavesASharedMaterialAlone) {
    TestEngine game;
    SceneObject& water = CreateObject("Water");
    SpriteRenderer& renderer = water.Add<SpriteRenderer>();
    const auto shared = renderer.material = std::make_shared<Material>();
    water.Add<UVMove>().vertical = false;
    game.Step();
    // Written after the first frame, when the renderer has a material of its own. On the shared
    // one this write would show up in the last check.
    renderer.material->textureOffset = {1.995f, 0.5f};
    game.Step();
    EXPECT_FLOAT_EQ(renderer.material->textureOffset.x, 2.005f);
    // A frame adds 0.01, and an offset beyond 2 is set to 1 instead of being reduced by 1, so x
    // runs 1.995, 2.005, 1.
    game.Step();
    EXPECT_EQ(renderer.material->textureOffset, Vec2(1, 0.5f));
    EXPECT_EQ(shared->textureOffset, Vec2{});
}

TEST(Decoration, AFishRoamsItsBoxAndOnlyTheSecondKindPosesOnceAStayAtMost) {
    for (const FishType type : {FishType::Fish1, FishType::Fish2}) {
        TestEngine game;
        auto& box = CreateObject("Box").Add<FishSpanwer>();
        // Far enough from the origin that a fish roaming about the origin would break the limit of
        // 20 units below.
        box.Object().SetPosition({100, 0, 0});
        int poses = 0;
        const auto fish = Instantiate("Fish", [&](SceneObject& root) {
            auto& animator = root.AddChild("Body").Add<Animator>();
            for (const char* pose : {"Pose1", "Pose2"}) {
                animator.AddState({.name = pose}).OnEnd(pose).Add(root, [&] { ++poses; });
            }
            root.Add<FishControl>().fishType = type;
        });

        int stays = 0;
        FishState before = FishState::Move;
        // This is 400 seconds at sixty frames a second, long enough for at least ten stays.
        for (int frame = 0; frame < 400 * 60; ++frame) {
            game.Step();
            const FishState state = fish->Get<FishControl>()->state;
            // The exchange yields the state of the previous frame while storing the new one, so
            // only the change from Move to Stay counts, not the frames spent staying.
            stays += std::exchange(before, state) == FishState::Move && state == FishState::Stay;
            ASSERT_TRUE(IsNear(fish->Position(), {100, 0, 0}, 20));
            // The y of a unit forward vector is the sine of its pitch, so this allows 50 degrees
            // up or down and a little for rounding.
            ASSERT_LE(std::abs((fish->Rotation() * Vec3{0, 0, 1}).y), std::sin(glm::radians(50.1f)));
        }
        EXPECT_GE(stays, 10) << "it circles a waypoint";
        EXPECT_LE(poses, stays);
        EXPECT_EQ(poses > 0, type == FishType::Fish2);
    }
}

TEST(Decoration, AStayingFishTurnsItsBodyToTheViewerAndThenStraightensIt) {
    TestEngine game;
    CreateObject("Box").Add<FishSpanwer>().Object().SetPosition({0, 0, 100});
    const auto fish = Instantiate("Fish", [](SceneObject& root) {
        root.AddChild("Body");
        root.Add<FishControl>();
    });
    const auto runUntil = [&](FishState state) {
        return game.RunUntil([&] { return fish->Get<FishControl>()->state == state; }, 200);
    };
    const auto forwardOf = [](Ref<SceneObject> part) { return part->Rotation() * Vec3{0, 0, 1}; };

    ASSERT_TRUE(runUntil(FishState::Stay));
    const Vec3 course = forwardOf(fish);
    // The return to Move marks the end of the stay, when the body has finished turning towards
    // negative z. The root must still point along its old course, because only the child turns.
    ASSERT_TRUE(runUntil(FishState::Move));
    EXPECT_TRUE(IsNear(forwardOf(fish->Child(0)), {0, 0, -1}, 0.2f));
    EXPECT_TRUE(IsNear(forwardOf(fish), course));

    game.Run(4);
    EXPECT_TRUE(IsNear(forwardOf(fish->Child(0)), forwardOf(fish), 0.2f));
}

TEST(Decoration, APinnedSortingOrderHolds) {
    TestEngine game;
    SpriteRenderer& renderer = CreateObject("Weed").Add<SpriteRenderer>();
    renderer.Object().Add<RenderOrderSetting>().order = 7;
    game.Step();
    // Overwritten between two frames: a component that set the order just once at its start would
    // leave 0 here.
    renderer.sortingOrder = 0;
    game.Step();
    EXPECT_EQ(renderer.sortingOrder, 7);
}

TEST(Decoration, ARippleWarpsTheImageWhereItsRingIsAndLeavesItAsItWas) {
    TestEngine game;
    SceneObject& camera = CreateObject("Camera").Add<Camera>().Object();
    SceneObject& canvas = AddCanvas();
    // The box gives the ripple an edge to bend; warping a picture of one even colour would change
    // no pixel.
    AddBox(canvas, "Near", {0, 200}, {100, 20});
    game.Step();
    const auto calm = game.CaptureFrame().pixels;

    camera.Add<WaterWaveEffect>().totalFactor = 5;
    game.Run(0.8);
    EXPECT_FALSE(game.CaptureFrame().pixels == calm);
    game.Run(3);
    EXPECT_TRUE(game.CaptureFrame().pixels == calm);
}

}  // namespace
}  // namespace Korvane::Vardelle
