/*
 * Renders one frame of overlapping coloured boxes and samples single pixels to check drawing
 * order, clipping, group fading and partial bar fill. All boxes must be in place before the one
 * step and capture, and each sample point is chosen so that a mistake in one rule changes its
 * colour.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "support/engine/test_engine.h"
#include "support/engine/widgets.h"

namespace engine {
namespace {

TEST(Canvas, DrawsInOrderWithinItsClipsAndFadedByItsGroups) {
    TestEngine game;
    CreateObject("Camera").Add<Camera>();
    SceneObject& canvas = AddCanvas();
    const auto addBox = [](SceneObject& parent, Color color, Vec2 offset, Vec2 size) -> Image& {
        Image& image = *AddBox(parent, "Box", offset, size).Get<Image>();
        image.color = color;
        return image;
    };
    constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

    // The window itself is transparent. It spans 100 by 100 pixels and cuts its 400-pixel-wide red
    // child at 50 pixels either side of the centre.
    SceneObject& window = addBox(canvas, kClear, {0, 200}, {100, 100}).Object();
    window.Add<RectClip>();
    addBox(window, kRed, {}, {400, 40});
    // Added to the canvas and not to the window, so it covers the red and also reaches above the
    // clip.
    addBox(canvas, kGreen, {40, 200}, {10, 200});

    SceneObject& faded = canvas.AddChild("Faded");
    faded.Add<CanvasGroup>().alpha = 0.4f;
    // The nested canvas has order 1, so it is drawn over the blue box added after it, and it still
    // takes the alpha of the group above it.
    addBox(faded, kRed, {}, {100, 100}).Object().Add<Canvas>(1);
    addBox(canvas, kBlue, {}, {100, 100});

    Image& bar = addBox(canvas, kGreen, {0, -200}, {200, 40});
    bar.fill = Image::Fill::Bar;
    // The bar spans -100 to 100, so a quarter of it ends at -50, between the last two sample
    // points.
    bar.fillAmount = 0.25f;

    game.Step();
    const Bitmap frame = game.CaptureFrame();

    struct Case {
        const char* what;
        Vec2i fromCenter;
        Vec3 color;
    };
    for (const Case& test : {Case{"inside the clip", {-45, 200}, {255, 0, 0}},
                             {"outside the clip", {-55, 200}, {0, 0, 0}},
                             {"a later sibling", {40, 200}, {0, 255, 0}},
                             {"a later sibling is not clipped", {40, 280}, {0, 255, 0}},
                             {"a faded nested canvas on top", {0, 0}, {102, 0, 153}},
                             {"the bar's filled part", {-55, -200}, {0, 255, 0}},
                             {"the bar's empty part", {-45, -200}, {0, 0, 0}}}) {
        // Bitmap rows count downwards from the top, so y is subtracted.
        const Pixel pixel = frame.At({240 + test.fromCenter.x, 400 - test.fromCenter.y});
        EXPECT_LT(glm::distance(Vec3{pixel.r, pixel.g, pixel.b}, test.color), 3) << test.what;
    }
}

}  // namespace
}  // namespace engine
