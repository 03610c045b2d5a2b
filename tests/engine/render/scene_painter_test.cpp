/*
 * Renders small scenes and checks the captured frames pixel by pixel. The fixture owns a running
 * engine and a camera; tests add objects, and CaptureFrame draws them into a bitmap whose pixels
 * or red areas are compared. World y points up while bitmap y counts down, so at the fixture's
 * size world (x, y) lands on pixel (100 + x, 100 - y). Before its first capture the game has no
 * screen, which some tests rely on.
 */
#include "engine/render/scene_painter.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/mask.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/sprites/sprite_library.h"
#include "engine/render/text/text_block.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

/// A renderer that draws whatever a test wants.
class Sketch final : public Renderer {
public:
    explicit Sketch(std::function<void(DrawList&)> draw) : draw(std::move(draw)) {}
    void Draw(DrawList& list) override { draw(list); }

private:
    std::function<void(DrawList&)> draw;
};

/// A screen of 200 pixels on which a world unit is a pixel, with the origin in the middle.
class Painting : public testing::Test {
protected:
    Painting() { camera.orthographicSize = 100; }

    static Sketch& Add(std::function<void(DrawList&)> draw) {
        return CreateObject("sketch").Add<Sketch>(std::move(draw));
    }

    /// The least box, in pixels from the top left, around what has more red than `threshold`.
    static Rect RedBounds(const Bitmap& frame, int threshold = 127) {
        // The box starts inside out, so the first red pixel sets all its sides. A frame without
        // red returns it in that state.
        Rect bounds{frame.size, {}};
        for (int y = 0; y < frame.size.y; ++y) {
            for (int x = 0; x < frame.size.x; ++x) {
                if (frame.At({x, y}).r <= threshold) continue;
                // The far side is exclusive: a lone red pixel at (3, 4) gives (3, 4) to (4, 5).
                bounds = {glm::min(bounds.min, {x, y}), glm::max(bounds.max, {x + 1, y + 1})};
            }
        }
        return bounds;
    }

    // Members are made in this order, and the camera's object needs a running game.
    TestEngine game{{.screenSize = {200, 200}}};
    Camera& camera = CreateObject("camera").Add<Camera>();
};

TEST_F(Painting, TheOldestRunningCameraMapsBetweenScreenAndWorld) {
    Camera& second = CreateObject("second").Add<Camera>();
    EXPECT_EQ(Camera::Main(), Ref{camera});
    DestroyImmediate(camera.Object());
    EXPECT_EQ(Camera::Main(), Ref{second});

    second.Object().SetPosition({1, 2, -10});
    game.Engine().Resize({400, 200});
    // The view reaches 10 units sideways and 5 up and down from (1, 2), so a unit is 20 pixels.
    // Screen coordinates start at the bottom left: (6, 7) lands on ((6 + 9) * 20, (7 + 3) * 20).
    EXPECT_EQ(second.ScreenToWorld({0, 0}), Vec3(-9, -3, 0));
    EXPECT_EQ(second.WorldToScreen({6, 7, 3}), Vec2(300, 200));
}

TEST_F(Painting, SortsByLayerSortingLayerOrderDepthAndHierarchy) {
    std::string drawn;
    // Names follow the expected order, but the sketches are added nearly backwards, so creation
    // order cannot pass for sorting.
    const auto add = [&](char name) -> Sketch& { return Add([&drawn, name](DrawList&) { drawn += name; }); };
    add('g').Object().SetLayer(RenderLayer::UI);
    add('f').Object().SetLayer(RenderLayer::FX);
    add('e').sortingLayer = SortingLayer::UI;
    add('d').sortingOrder = 99;
    Sketch& child = add('c');
    child.Object().SetParent(add('b').Object());
    add('a').Object().SetPosition({0, 0, 1});
    add('x').SetEnabled(false);
    add('y').Object().SetActive(false);

    game.Step();
    EXPECT_EQ(drawn, "") << "nothing is drawn with no screen";
    PerGame<ScenePainter>().Collect(camera);
    EXPECT_EQ(drawn, "abcdefg");
}

TEST_F(Painting, AMaskCutsWhatIsBelowItAndNothingElse) {
    camera.background = kBlack;
    const auto fill = [](Rect rect) {
        return [rect](DrawList& list) { list.Add(nullptr, rect, {1, 0, 0, 1}); };
    };
    SceneObject& masked = CreateObject("masked");
    masked.Add<Mask>().area = {{-10, -10}, {10, 10}};
    Add(fill({{-50, -50}, {50, 50}})).Object().SetParent(masked);
    Add(fill({{20, 0}, {30, 5}}));
    // The mask cuts the large square to pixels 90 to 110. The other quad lies outside the mask, at
    // x 120 to 130, and must still be whole.
    EXPECT_EQ(RedBounds(game.CaptureFrame()), (Rect{{90, 90}, {130, 110}}));
}

TEST_F(Painting, BlendsAddsAndSurvivesARendererThatThrows) {
    camera.background = Color::Hex(0x000080);
    // This one is added first, so the quads show only if painting goes on after the throw.
    Add([](DrawList&) { throw std::runtime_error("broken"); });
    Add([](DrawList& list) {
        list.Add(nullptr, {{-100, 0}, {0, 100}}, {1, 0, 0, 0.5f});
        list.SetBlend(Blend::Additive);
        list.Add(nullptr, {{0, 0}, {100, 100}}, {1, 0, 0, 0.5f});
    });
    const Bitmap frame = game.CaptureFrame();
    // Blending takes half of 255 red and half of 128 blue, giving 128 and 64. Adding puts the same
    // red on top and leaves blue at 128.
    EXPECT_EQ(frame.At({50, 50}), (Pixel{128, 0, 64, 255}));
    EXPECT_EQ(frame.At({150, 50}), (Pixel{128, 0, 128, 255}));
    EXPECT_EQ(frame.At({50, 150}), (Pixel{0, 0, 128, 255}));
    ExpectFault(game, "broken");
}

TEST_F(Painting, SpritesHaveTheirSizeWithNoScreenAndComeUprightFromAnyLoad) {
    const Sprite* heart = Load<SpriteAtlas>("SpriteAtlas/sa_sprite_normal")->GetSprite("f0");
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->WorldSize(), Vec2(1.28f));
    EXPECT_FALSE(TryLoad<Sprite>("Textures/symbol"));

    game.CaptureFrame();
    const auto request = LoadInBackground(heart->Path(), AssetType::Sprite);
    while (!request->done) game.Step();
    // The background load must hand out the atlas's own sprite, not a second one.
    EXPECT_EQ(request->asset, heart);

    CreateObject("heart").Add<SpriteRenderer>(heart->Path()).size = Vec2{200};
    const Bitmap frame = game.CaptureFrame();
    EXPECT_GT(frame.At({50, 60}).r, 150);
    EXPECT_LT(frame.At({50, 160}).r, 50);
}

TEST_F(Painting, ASpriteThatIsDrawnSmallIsTheMeanOfItsPixels) {
    // One white column in eight: the bare filter would see all of it or none.
    camera.background = kBlack;
    Sketch& stripes = Add([](DrawList& list) {
        for (float x = -100; x < 100; x += 8) list.Add(nullptr, {{x, -100}, {x + 1, 100}}, kWhite);
    });
    const std::string file = game.SaveDir() + "/stripes.png";
    game.SaveFrame(file);
    stripes.SetEnabled(false);

    Page page{{200, 200}, file};
    Sprite sprite{"stripes"};
    sprite.page = &page;
    sprite.uv = {{0, 0}, {1, 1}};
    Add([&](DrawList& list) { list.Add(&sprite, {{0, 0}, {25, 25}}, kWhite); });
    // Drawing 200 pixels into 25 puts eight columns, one of them white, under each pixel: 255 / 8
    // is about 32.
    EXPECT_NEAR(game.CaptureFrame().At({104, 96}).r, 255 / 8.0, 2);
}

TEST_F(Painting, PagesAreReleasedBeyondTheBudgetAndComeBack) {
    SpriteLibrary& library = PerGame<SpriteLibrary>();
    auto& renderer = CreateObject("picture").Add<SpriteRenderer>("UI/app_icon");
    const Sprite* icon = renderer.sprite;
    const Bitmap before = game.CaptureFrame();

    for (const std::string& path : library.SpritePaths()) {
        renderer.sprite = library.FindSprite(path);
        // Only a page that is not loaded yet puts pressure on the budget. Sprites on the icon's
        // page are passed over because drawing them would bring that page back.
        if (renderer.sprite->page->Bytes() > 0 || renderer.sprite->page == icon->page) continue;
        game.Step();
        game.CaptureFrame();
        EXPECT_LE(library.LoadedBytes(), SpriteLibrary::kPageBudget);
    }
    EXPECT_EQ(icon->page->Bytes(), 0u);

    renderer.sprite = icon;
    // Comparing inside EXPECT_TRUE keeps a failure from printing every pixel.
    EXPECT_TRUE(game.CaptureFrame().pixels == before.pixels);
}

TEST_F(Painting, TextIsCentredAndOutlinedEvenlyAtAnyDensity) {
    TextBlock block;
    block.Set("H", {.size = 60, .outlineWidth = 5, .outlineColor = {0.4f, 0, 0}},
              Rect::Around({}, {100, 100}));
    Add([&](DrawList& list) { block.Draw(list, kWhite); });

    for (const float density : {1.0f, 3.0f}) {
        game.Engine().Resize(Vec2{200} * density);
        const Bitmap frame = game.CaptureFrame();
        // The outline's red is 0.4 * 255 = 102, so a threshold of 180 finds the white letter alone
        // and 50 finds the outline too.
        const Rect letter = RedBounds(frame, 180), outline = RedBounds(frame, 50);
        EXPECT_LE(glm::distance(letter.Center(), Vec2{100} * density), 1.5f);
        EXPECT_LE(glm::distance(outline.min, letter.min - 5 * density), 1.5f);
        EXPECT_LE(glm::distance(outline.max, letter.max + 5 * density), 1.5f);
    }
}

TEST_F(Painting, ALineRunsThroughWorldPointsSomeOfWhichCoincide) {
    auto& line = CreateObject("line").Add<LineRenderer>();
    line.Object().SetPosition({30, 30, 0});
    line.points = {{-50, 0, 0}, {-50, 0, 0}, {10, 0, 0}, {70, 0, 0}};
    line.first.width = line.last.width = 20;
    line.tileLength = 25;
    line.GetMaterial().SetFloat("_Speed", -32);
    game.Step(10);
    // The points are world positions: x from -50 to 70 becomes 50 to 170, and the object's own
    // place at (30, 30) shifts nothing. The doubled first point has no direction of its own and
    // must not bend or widen the line.
    EXPECT_EQ(RedBounds(game.CaptureFrame()), (Rect{{50, 90}, {170, 110}}));
}

TEST_F(Painting, ARippleWarpsOnlyItsRing) {
    struct Ripple final : PostEffect {
        const Material& OnRenderImage() override { return material; }
        Material material;
    };
    Add([](DrawList& list) {
        list.Add(nullptr, {{-100, 0}, {0, 100}}, {1, 0, 0});
        list.Add(nullptr, {{-100, -100}, {100, -50}}, {0, 1, 0});
    });
    const Bitmap calm = game.CaptureFrame();

    Material& ripple = camera.Object().Add<Ripple>().material;
    ripple.SetVector("_startPos", {0.5f, 0});
    for (const auto& [name, value] : {std::pair{"_curWaveDis", 0.2f},
                                      {"_waveWidth", 0.2f},
                                      {"_distanceFactor", 60},
                                      {"_totalFactor", 20}}) {
        ripple.SetFloat(name, value);
    }
    const Bitmap warped = game.CaptureFrame();
    EXPECT_NE(warped.pixels, calm.pixels);
    // Red fills the upper left quarter and green the lowest one. A ring around the bottom centre
    // therefore changes pixels without moving the red box.
    EXPECT_EQ(RedBounds(warped), RedBounds(calm));
}

}  // namespace
}  // namespace engine
