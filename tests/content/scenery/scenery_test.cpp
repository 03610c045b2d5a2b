/*
 * Draws scenery into small windows and counts the pixels that it leaves bare, then goes through
 * the art of the levels and episodes. The counting works because the camera clears to a colour
 * that the scenery does not use: a bare pixel is one that nothing covered. The remaining tests
 * swap the sprite of one image, step the engine and rely on its faults to report art that cannot
 * be found.
 */
#include "content/scenery/scenery.h"

#include "content/content.h"
#include "content/scenery/creatures.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {
namespace {

// Must remain the same colour as the camera's background below. If the two differed, the count
// would be zero and the covering test would pass whatever was drawn.
constexpr Pixel kBare{255, 0, 255, 255};

/// A canvas in front of a colour that no scenery has.
SceneObject& MakeCanvas() {
    CreateObject("Camera").Add<Camera>().background = Color::Hex(0xff00ff);
    SceneObject& canvas = CreateObject("Canvas");
    canvas.Add<Canvas>();
    return canvas;
}

TEST(Scenery, CoversTheTallestAndTheWidestWindow) {
    for (const Vec2i& size : {Vec2i{180, 420}, Vec2i{420, 180}}) {
        TestEngine engine{{.screenSize = size}};
        AddScenery(MakeCanvas().AddChild("BG"), SplashBackdrop());
        engine.Step();
        EXPECT_EQ(std::ranges::count(engine.CaptureFrame().pixels, kBare), 0) << size.x << " by " << size.y;
    }
}

TEST(Scenery, StaysInsideItsPage) {
    constexpr Vec2i kSize{240, 200};
    TestEngine engine{{.screenSize = kSize}};
    SceneObject& page = MakeCanvas().AddChild("Page");
    // The page takes the left half of the window, so exactly half of the 240 by 200 pixels, 24000,
    // must stay bare. More would mean a gap in the page, fewer a spill over its edge.
    RectTransform::Of(page).Stretch({0, 0}, {0.5f, 1});
    AddScenery(page.AddChild("BG"), SplashBackdrop());
    engine.Step();
    EXPECT_EQ(std::ranges::count(engine.CaptureFrame().pixels, kBare), kSize.x * kSize.y / 2);
}

TEST(Scenery, DimsEachBackdropThatALevelIsGiven) {
    TestEngine engine;
    Image& image = AddScenery(MakeCanvas().AddChild("BG"), nullptr, Mood::Calm);
    for (const Sprite* backdrop : LevelBackdrops()) {
        image.sprite = backdrop;
        // The image was made without a sprite and gets a new one each round; the step lets the
        // scenery notice the change and set the shade that belongs to it.
        engine.Step();
        EXPECT_EQ(image.color, PlaceLookOf(backdrop)->shade);
    }
}

// A missing layer, picture or limb is a fault.
TEST(Scenery, EveryEpisodeHasAllItsArt) {
    TestEngine engine{{.screenSize = {120, 200}}, MakeCatalog()};
    SceneObject& canvas = MakeCanvas();
    Image& image = AddScenery(canvas.AddChild("BG"), nullptr);
    for (int episode = 0; episode < kEpisodeCount; ++episode) {
        EXPECT_TRUE(EpisodePicture(episode));
        image.sprite = EpisodeBackdrops()[episode];
        Instantiate(EpisodeCreature(episode), canvas);
        engine.Step();
        // Drawn for the faults that drawing may raise; the pixels themselves are not looked at.
        engine.CaptureFrame();
    }
}

TEST(Scenery, EveryFishOfTheFirstEpisodeCanMakeItsEntry) {
    TestEngine engine{{}, MakeCatalog()};
    const auto fishes = Instantiate(EpisodeCreature(0), MakeCanvas())->GetAllInChildren<Skeleton>();
    // Without this, a creature with no skeletons would skip the loop and pass.
    ASSERT_FALSE(fishes.empty());
    for (const Ref<Skeleton>& fish : fishes) {
        EXPECT_TRUE(fish->HasAnimation("animation1") && fish->HasAnimation("animation2"));
    }
}

}  // namespace
}  // namespace Korvane::Vardelle
