#include <chrono>
#include <future>

#include "engine/assets/assets.h"
#include "engine/core/per_game.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/renderers/text_renderer.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_library.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

/// A picture that fills the screen, and the frame that it makes when its page is loaded at its first draw.
class DecodeAhead : public testing::Test {
protected:
    DecodeAhead() {
        camera.orthographicSize = 1;
        renderer.size = Vec2{2};
        expected = game.CaptureFrame();
        page.Release();
    }

    Screen& GetScreen() const { return *CurrentPlatform().screen; }

    /// Steps until the decode, which takes its time on another thread, is on the device.
    void WaitForUpload() {
        const auto start = std::chrono::steady_clock::now();
        while (page.Bytes() == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds{10}) {
            game.Step();
        }
    }

    TestEngine game{{.screenSize = {200, 200}}};
    Camera& camera = CreateObject("camera").Add<Camera>();
    /// Its page takes a few frames to upload.
    SpriteRenderer& renderer = CreateObject("picture").Add<SpriteRenderer>("Scenery/lagoon/water");
    Page& page = *renderer.sprite->page;
    Bitmap expected;
};

TEST_F(DecodeAhead, APageShowsTheSameAtWhateverPointOfItsWayItIsFirstDrawn) {
    enum class Point { Requested, Decoded, PartlyUploaded, Uploaded };
    for (const Point point : {Point::Requested, Point::Decoded, Point::PartlyUploaded, Point::Uploaded}) {
        page.Release();
        if (point == Point::Requested) {
            // The draw comes while the decode may still be under way, and waits for it.
            const auto decode = std::async(std::launch::async, [&] { page.Decode(GetScreen()); });
            EXPECT_TRUE(game.CaptureFrame().pixels == expected.pixels);
            continue;
        }
        page.Decode(GetScreen());
        if (point == Point::PartlyUploaded) page.UploadDecoded(GetScreen(), page.Size().x * 10);
        if (point == Point::Uploaded) {
            while (page.Bytes() == 0) page.UploadDecoded(GetScreen(), page.Size().x * 100);
            EXPECT_TRUE(page.AwaitsDraw());
        }
        EXPECT_TRUE(game.CaptureFrame().pixels == expected.pixels) << static_cast<int>(point);
        EXPECT_FALSE(page.AwaitsDraw());
    }
}

TEST_F(DecodeAhead, APageThatIsNotKeptIsHeldOutsideTheBudgetUntilItsFirstDraw) {
    SpriteLibrary& library = PerGame<SpriteLibrary>();
    const Sprite* picture = renderer.sprite;
    LoadInBackground(picture->Path(), AssetType::Sprite, false);
    EXPECT_FALSE(page.pinned);
    WaitForUpload();
    EXPECT_TRUE(page.AwaitsDraw());

    // Every other page is drawn once, far more than the budget allows.
    for (const std::string& path : library.SpritePaths()) {
        renderer.sprite = library.FindSprite(path);
        if (renderer.sprite->page == &page || renderer.sprite->page->Bytes() > 0) continue;
        game.CaptureFrame();
        EXPECT_GT(page.Bytes(), 0u) << path;
    }

    renderer.sprite = picture;
    EXPECT_TRUE(game.CaptureFrame().pixels == expected.pixels);
    EXPECT_FALSE(page.AwaitsDraw());
}

TEST_F(DecodeAhead, APageKeptForGoodAlsoReachesTheDeviceBeforeItsFirstDraw) {
    LoadInBackground(renderer.sprite->Path(), AssetType::Sprite, true);
    EXPECT_TRUE(page.pinned);
    WaitForUpload();
    EXPECT_TRUE(page.AwaitsDraw());
    EXPECT_TRUE(game.CaptureFrame().pixels == expected.pixels);
    EXPECT_FALSE(page.AwaitsDraw());
}

TEST_F(DecodeAhead, APageShowsOnlyItsOwnPixelsInTexturesThatAnotherOfItsSizeLetGo) {
    const Sprite* own = renderer.sprite;
    renderer.sprite = PerGame<SpriteLibrary>().FindSprite("Scenery/kelp/water");
    Page& other = *renderer.sprite->page;
    ASSERT_EQ(other.Size(), page.Size());
    // The first picture let go of its page's textures when it was set up.
    EXPECT_FALSE(game.CaptureFrame().pixels == expected.pixels);
    other.Release();
    renderer.sprite = own;
    EXPECT_TRUE(game.CaptureFrame().pixels == expected.pixels);
}

/// The game's screen, counting the textures that it makes.
class CountingScreen final : public Screen {
public:
    explicit CountingScreen(Screen& inner) : inner(inner) {}

    Bitmap Decode(const std::string& file) const override { return inner.Decode(file); }
    GlyphImage Rasterize(const GlyphRequest& request) override { return inner.Rasterize(request); }
    std::unique_ptr<Texture> CreateTexture(Vec2i size) override {
        ++made;
        return inner.CreateTexture(size);
    }
    std::unique_ptr<Texture> Halve(const Texture& texture) override { return inner.Halve(texture); }
    bool WantsFrame() const override { return inner.WantsFrame(); }
    void DrawToDisplay() override { inner.DrawToDisplay(); }
    const Texture& DrawToTexture() override { return inner.DrawToTexture(); }
    void Clear(Color color) override { inner.Clear(color); }
    void Draw(const Texture* texture, bool opaque, std::span<const ScreenVertex> triangles) override {
        inner.Draw(texture, opaque, triangles);
    }
    void Flush() override { inner.Flush(); }
    void Present() override { inner.Present(); }
    int DisplayWidth() const override { return inner.DisplayWidth(); }
    void SetTextInput(bool on) override { inner.SetTextInput(on); }

    int made = 0;

private:
    Screen& inner;
};

TEST_F(DecodeAhead, ARoomMadeAtTheAskingIsTheOneThatTheUploadFills) {
    CountingScreen counting{GetScreen()};
    page.MakeRoom(counting);
    page.MakeRoom(counting);
    EXPECT_EQ(counting.made, 1);
    page.Decode(counting);
    while (page.Bytes() == 0) page.UploadDecoded(counting, page.Size().x * 100);
    EXPECT_EQ(counting.made, 1);
    EXPECT_TRUE(game.CaptureFrame().pixels == expected.pixels);

    // One that is on the device needs none.
    page.MakeRoom(counting);
    EXPECT_EQ(counting.made, 1);
}

TEST(WorkAhead, WaitsForAFrameThatDrawsNothingForTheFirstTime) {
    TestEngine game{{.screenSize = {200, 200}, .drawsEveryFrame = true}};
    CreateObject("camera").Add<Camera>().orthographicSize = 1;
    auto& label = CreateObject("label").Add<TextRenderer>();
    label.color = kWhite;
    Page& page = *PerGame<SpriteLibrary>().FindSprite("Scenery/lagoon/water")->page;
    page.Decode(*CurrentPlatform().screen);

    // Each of these frames rasterises a letter, and would have had time to upload the page several times.
    for (char letter = 'A'; letter <= 'H'; ++letter) {
        label.text = std::string{letter};
        game.Step();
        EXPECT_EQ(page.Bytes(), 0u) << letter;
    }
    for (int frame = 0; frame < 8 && page.Bytes() == 0; ++frame) game.Step();
    EXPECT_GT(page.Bytes(), 0u);
}

}  // namespace
}  // namespace engine
