/*
 * Follows text from UTF-8 bytes through the layout of a TextBlock to rasterised glyphs. The layout
 * tests need a running game but no screen, and they mostly measure their boxes with the same fonts
 * instead of writing widths down. The glyph tests capture a frame first, because rasterising goes
 * through the platform's screen.
 */
#include <cmath>

#include "engine/platform/platform.h"
#include "engine/render/screen.h"
#include "engine/render/text/text_block.h"
#include "engine/render/text/utf8.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

TextBlock Set(std::string_view text, const TextStyle& style = {}, Vec2 box = {}) {
    TextBlock block;
    block.Set(text, style, {{}, box});
    return block;
}

// Divides the height by the height of one line at the size the text was shrunk to. It holds only
// for blocks that keep the default line height.
long LinesOf(TextBlock block) {
    return std::lround(block.Size().y / block.FittedSize() / TextStyle{}.lineHeight);
}

TEST(Utf8, RoundTripsAndReplacesEachBadByte) {
    EXPECT_EQ(DecodeUtf8("aé分🐟"), U"aé分🐟");
    EXPECT_EQ(EncodeUtf8(U"aé分🐟"), "aé分🐟");
    // In order: a continuation byte on its own, a character cut short, an overlong slash, a
    // surrogate, a value above U+10FFFF and a byte that UTF-8 never uses.
    for (const std::string_view bad :
         {"\x80", "\xe5\x88", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        // Each bad byte gives one U+FFFD, so "\xe5\x88" gives two, and the good "a" behind it must
        // not be swallowed.
        EXPECT_EQ(DecodeUtf8(std::string{bad} + "a"), std::u32string(bad.size(), 0xfffd) + U"a");
        EXPECT_EQ(DecodeUtf8(bad).size(), bad.size());
    }
}

TEST(TextBlock, IsMeasuredWithNoScreenKernedAndWithTheFallbackFont) {
    TestEngine game;
    EXPECT_LT(Set("i").Size().x, Set("W").Size().x);
    EXPECT_LT(Set("AV").Size().x, Set("A").Size().x + Set("V").Size().x);
    EXPECT_FLOAT_EQ(Set("分辨", {.size = 30}).Size().x, 60);
}

TEST(TextBlock, WrapsAtBlanksAndSplitsOnlyAWordThatIsTooWide) {
    TestEngine game;
    // The box is exactly as wide as "mmm mmm". Its height of 0 must not matter to wrapping.
    const Vec2 box{Set("mmm mmm").Size().x, 0};
    const std::pair<const char*, int> cases[] = {{"", 1},       {"mmm mmm", 1},  {"mmm mmm m", 2},
                                                 {"m\n\nm", 3}, {"mmmmmmmm", 2}, {"m mmmmmmmm", 3}};
    for (const auto& [text, lines] : cases) {
        TextBlock block = Set(text, {.wrap = true}, box);
        EXPECT_EQ(LinesOf(block), lines) << text;
        EXPECT_LE(block.Size().x, box.x + 0.1f) << text;
    }
    EXPECT_EQ(LinesOf(Set("mmm mmm m", {}, box)), 1);
    // With no width at all, a line still takes one character; otherwise the wrapping could never
    // get to the end of the text.
    EXPECT_EQ(LinesOf(Set("abc", {.wrap = true}, {0, 0})), 3);
}

TEST(TextBlock, BreaksAPathAfterASlashRatherThanShrinkIt) {
    TestEngine game;
    const TextStyle style{.size = 24, .minSize = 10, .wrap = true};
    // The width fits "mmm/mmm" at full size, and the height is ample, so only a piece that is too
    // wide can make the text shrink.
    const Vec2 box{Set("mmm/mmm", {.size = style.size}).Size().x, 1000};
    const struct {
        const char* text;
        int lines;
        bool shrinks;
    } cases[] = {
        {"mmm/mmm/mmm", 2, false},
        // A blank comes first.
        {"mm mmm/mmm", 2, false},
        {"mmmmmmmm/m", 2, true},
    };
    for (const auto& [text, lines, shrinks] : cases) {
        TextBlock block = Set(text, style, box);
        // In the last case "mmmmmmmm/" has no earlier place to break. It shrinks until that piece
        // fits, and the final "m" takes the second line.
        EXPECT_EQ(LinesOf(block), lines) << text;
        EXPECT_EQ(block.FittedSize() < style.size, shrinks) << text;
    }
    TextStyle breaking = style;
    breaking.breakLongWords = true;
    TextBlock name = Set("mmmmmmmm/m", breaking, box);
    EXPECT_EQ(name.FittedSize(), style.size);
    EXPECT_EQ(LinesOf(name), 2);
}

TEST(TextBlock, ShrinksToFitButNotBelowItsLeastSize) {
    TestEngine game;
    const TextStyle style{.size = 40, .minSize = 10, .wrap = true};
    EXPECT_EQ(Set("Hi", style, {100, 200}).FittedSize(), 40);
    // Shrinking stops at the least size even though the word still sticks out of the box.
    EXPECT_EQ(Set("Incredible", style, {5, 5}).FittedSize(), 10);

    TextBlock word = Set("Incredible", style, {100, 200});
    EXPECT_EQ(LinesOf(word), 1);
    // The lower bound shows that the word shrinks no further than it has to.
    EXPECT_THAT(word.Size().x, testing::AllOf(testing::Gt(95), testing::Le(100.1f)));
}

TEST(TextBlock, AlignsInItsBoxAndFollowsAChange) {
    TestEngine game;
    const TextStyle style{.size = 20, .horizontal = HAlign::Right, .vertical = VAlign::Top, .lineHeight = 1};
    TextBlock block = Set("one", style, {200, 100});
    // The end is the middle of the last line at its right edge: a line is 20 high, so the first
    // lies at 100 - 10 = 90 and a second at 100 - 30 = 70.
    EXPECT_LT(glm::distance(block.EndPosition(), {200, 90}), 0.01f);
    block.Set("one\nthree", style, {{}, {300, 100}});
    EXPECT_LT(glm::distance(block.EndPosition(), {300, 70}), 0.01f);
}

/// The glyph, rasterised by a screen that has rasterised nothing else.
GlyphImage RasterisedAlone(const std::string& font, char32_t character, int size, int outline) {
    // A game of its own for each call brings a new screen, and the first capture makes that screen
    // available.
    TestEngine game;
    game.CaptureFrame();
    return CurrentPlatform().screen->Rasterize({CurrentPlatform().assetDir + font, character, size, outline});
}

TEST(Glyphs, ComeOutTheSameWhateverWasRasterisedBefore) {
    struct Case {
        std::string font;
        char32_t character;
        int size, outline;
    };
    const std::vector<Case> cases{
        {"/Fonts/main.otf", 'A', 30, 0},       {"/Fonts/main.otf", 'A', 30, 3},
        {"/Fonts/main.otf", 'g', 44, 0},       {"/Fonts/main.otf", 'g', 44, 3},
        {"/Fonts/main.otf", 'A', 44, 2},       {"/Fonts/fallback.ttc", U'分', 30, 0},
        {"/Fonts/fallback.ttc", U'分', 44, 2}, {"/Fonts/main.otf", 'g', 30, 0}};
    std::vector<GlyphImage> alone;
    for (const Case& glyph : cases) {
        alone.push_back(RasterisedAlone(glyph.font, glyph.character, glyph.size, glyph.outline));
    }

    TestEngine game;
    game.CaptureFrame();
    for (std::size_t step = 0; step < 2 * cases.size(); ++step) {
        // A stride of 5 over 8 cases visits 0, 5, 2, 7, 4, 1, 6, 3, so neighbours in the list do
        // not follow each other. The number of cases must not become a multiple of 5, or some
        // would be skipped.
        const std::size_t index = step * 5 % cases.size();
        const Case& glyph = cases[index];
        const GlyphImage image = CurrentPlatform().screen->Rasterize(
            {CurrentPlatform().assetDir + glyph.font, glyph.character, glyph.size, glyph.outline});
        EXPECT_EQ(image.offset, alone[index].offset) << index;
        EXPECT_TRUE(image.image.size == alone[index].image.size &&
                    image.image.pixels == alone[index].image.pixels)
            << index;
    }

    // Also when they are shared out over several threads, each with fonts of its own.
    std::vector<std::string> files;
    // The requests are built from references to these strings. Reserving all 24 places keeps a
    // growing vector from moving them.
    files.reserve(3 * cases.size());
    std::vector<GlyphRequest> requests;
    for (std::size_t step = 0; step < 3 * cases.size(); ++step) {
        // Here the stride is 3, so the number of cases must not be a multiple of 3 either.
        const Case& glyph = cases[step * 3 % cases.size()];
        requests.push_back({files.emplace_back(CurrentPlatform().assetDir + glyph.font), glyph.character,
                            glyph.size, glyph.outline});
    }
    const std::vector<GlyphImage> images = CurrentPlatform().screen->RasterizeAll(requests);
    ASSERT_EQ(images.size(), requests.size());
    for (std::size_t step = 0; step < images.size(); ++step) {
        // Images come back in the order of the requests, whichever thread made them, so the same
        // formula finds the case.
        const std::size_t index = step * 3 % cases.size();
        EXPECT_EQ(images[step].offset, alone[index].offset) << step;
        EXPECT_TRUE(images[step].image.pixels == alone[index].image.pixels) << step;
    }
}

}  // namespace
}  // namespace engine
