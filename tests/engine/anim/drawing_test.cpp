/*
 * Renders skeletons and particles and reads single pixels to prove that they appear in the right
 * place and strength. Each kind is drawn both in the world and on a canvas, where 1 world unit
 * should match 100 pixels. The background is black, so the red channel alone tells what was drawn.
 */
#include "engine/anim/skeletons/skeleton_views.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

/// A black screen of the designed size on which a world unit is 100 pixels.
class AnimatedDrawing : public testing::Test {
protected:
    AnimatedDrawing() {
        CreateObject("Camera").Add<Camera>().orthographicSize = 4;
        canvas.Add<Canvas>();
    }

    /// The red of the pixel that far to the right of the centre.
    int RedAt(int x) { return game.CaptureFrame().At(kDesignSize / 2 + Vec2i{x, 0}).r; }

    TestEngine game;
    SceneObject& canvas = CreateObject("Canvas");
};

TEST_F(AnimatedDrawing, ASkinnedBoneShowsAtTheSamePlaceInTheWorldAndInTheInterface) {
    const SkeletonData data{.bones = {{.name = "body"}},
                            .skins = {{"heart", {{"body", "Textures/symbol/f0"}}}},
                            .animations = {{"step", {{{.target = "body", .x = {{0, 1.5f}}}}}}}};
    for (Skeleton* skeleton : {&AddSkeleton(CreateObject("Figure"), data),
                               &AddInterfaceSkeleton(canvas.AddChild("Figure"), data)}) {
        skeleton->Play("step", false);
        // The bone is already in place, but no skin is on yet, so nothing may show.
        EXPECT_EQ(RedAt(150), 0);
        skeleton->SetSkin("heart");
        EXPECT_GT(RedAt(150), 200);
        EXPECT_EQ(RedAt(0), 0);
        EXPECT_NEAR(skeleton->BonePosition("body").x, 1.5f, 1e-3f);
        // Both figures draw at the same pixel, so the first has to be hidden before the second is
        // checked for an empty one.
        skeleton->Object().SetActive(false);
    }
}

TEST_F(AnimatedDrawing, ParticlesAddUpAndThoseOfTheInterfaceFadeWithTheirGroup) {
    const Color dim{0.4f, 0, 0, 1};
    AddParticles(CreateObject("Glow"), {.additive = true, .burst = 2, .offset = {-1, 0}, .colors = {dim}});
    canvas.Add<CanvasGroup>().alpha = 0.5f;
    AddInterfaceParticles(canvas.AddChild("Glow"),
                          {.burst = 1, .offset = {100, 0}, .size = 20, .colors = {dim}});
    // A red of 0.4 is 102 of 255. Two particles added together give 204, and a single one under a
    // group at half alpha gives 51.
    EXPECT_NEAR(RedAt(-100), 204, 3);
    EXPECT_NEAR(RedAt(100), 51, 3);
}

}  // namespace
}  // namespace engine
