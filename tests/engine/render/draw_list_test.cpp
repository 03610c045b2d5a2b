/*
 * Checks the triangles and batches that a draw list makes from sprites, clips, masks and shapes.
 * The fixture's world matches the screen unit for pixel, and its sprite spans the whole page, so
 * expected texture coordinates are plain fractions. Tests add draws, then either count batches or
 * use Sample, which searches the triangles for the one under a world point. Restart begins the
 * list anew between independent parts of a test.
 */
#include "engine/render/triangles/draw_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/sprites/page.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/triangles/shapes.h"

namespace engine {
namespace {

/// A screen of 200 pixels that shows the world from 0 to 200, and a sprite that fills its page.
class Drawing : public testing::Test {
protected:
    Drawing() {
        sprite.page = &page;
        sprite.size = {40, 40};
        sprite.uv = {{0, 0}, {1, 1}};
        Restart();
    }

    void Restart() { list.Begin(kScreen, {200, 200}); }

    std::vector<ScreenVertex> Vertices() const {
        std::vector<ScreenVertex> all;
        for (const auto& batch : list.Batches()) {
            std::ranges::copy(list.Vertices(batch), std::back_inserter(all));
        }
        return all;
    }

    /// What a pixel at that point of the world is drawn with, if anything covers it.
    std::optional<Vertex> Sample(Vec2 world) const {
        // The world's y goes up and the screen's goes down.
        const Vec2 point{world.x, 200 - world.y};
        const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
        const std::vector<ScreenVertex> all = Vertices();
        // The first triangle that covers the point wins, so where draws overlap this gives the
        // earliest one, not the one on top.
        for (std::size_t index = 0; index < all.size(); index += 3) {
            const ScreenVertex &a = all[index], &b = all[index + 1], &c = all[index + 2];
            const Vec2 toA = a.position - point, toB = b.position - point, toC = c.position - point;
            // Each area belongs to the corner opposite its edge. Dividing by their sum gives
            // weights that add up to 1 whichever way round the triangle is wound.
            const Vec3 areas{cross(toB, toC), cross(toC, toA), cross(toA, toB)};
            const Vec3 weights = areas / (areas.x + areas.y + areas.z);
            // The small tolerance keeps points on an edge, such as the diagonal between a quad's
            // two triangles. A triangle without area gives weights that are not numbers, fails the
            // comparison and is skipped.
            if (!glm::all(glm::greaterThanEqual(weights, Vec3{-1e-5f}))) continue;
            const float alpha = glm::dot(weights, Vec3{a.color.a, b.color.a, c.color.a}) / 255;
            return Vertex{world, a.uv * weights.x + b.uv * weights.y + c.uv * weights.z,
                          kWhite.WithAlpha(alpha)};
        }
        return std::nullopt;
    }

    void ExpectUv(Vec2 world, Vec2 uv) const {
        const std::optional<Vertex> sample = Sample(world);
        // The assertion leaves the function, so an empty sample is not dereferenced below.
        ASSERT_TRUE(sample) << "nothing at " << world.x << ", " << world.y;
        EXPECT_NEAR(sample->uv.x, uv.x, 1e-3);
        EXPECT_NEAR(sample->uv.y, uv.y, 1e-3);
    }

    static constexpr Rect kScreen{{0, 0}, {200, 200}};
    static constexpr Rect kSquare{{0, 0}, {100, 100}};
    Page page{{40, 40}};
    Sprite sprite{"sprite"};
    DrawList list;
};

TEST_F(Drawing, SharesABatchAcrossBlendsAndClipsAndDropsWhatCannotBeSeen) {
    list.Add(&sprite, kSquare, kWhite);
    // This one lies right of the screen, the next is fully transparent, and the last one below
    // lies outside the clip. Only the two sprite quads remain, at six vertices each.
    list.Add(nullptr, {{201, 0}, {300, 100}}, kWhite);
    list.Add(nullptr, kSquare, kClear);
    list.SetBlend(Blend::Additive);
    list.ClipTo({{0, 0}, {150, 150}});
    list.Add(&sprite, kSquare, kWhite.WithAlpha(0.5f));
    list.Add(nullptr, {{160, 160}, {190, 190}}, kWhite);

    ASSERT_EQ(list.Batches().size(), 1u);
    ASSERT_EQ(Vertices().size(), 12u);
    // Half white is stored with its colour already multiplied by alpha, 0.5 * 255 rounded to 128.
    // Additive blending sets the stored alpha to 0, so the pixel adds light without hiding what is
    // behind, and both blends fit in one batch.
    EXPECT_EQ(Vertices().back().color, (Pixel{128, 128, 128, 0}));
}

TEST_F(Drawing, ClipsIntersectCutWithoutSquashingAndEndWithTheirState) {
    const DrawList::State unclipped = list.GetState();
    list.ClipTo({{20, 0}, {200, 200}});
    list.ClipTo({{0, 0}, {200, 60}});
    list.Add(&sprite, kSquare, kWhite);
    // Together the clips leave x from 20 and y up to 60. Texture coordinates are cut along with
    // the corners, so this point shows the same spot as in the uncut square.
    ExpectUv({30, 50}, {0.3f, 0.5f});
    EXPECT_FALSE(Sample({10, 50}));
    EXPECT_FALSE(Sample({30, 70}));

    list.SetState(unclipped);
    list.Add(&sprite, kSquare, kWhite);
    // The first draw was cut off here, so a hit proves that the second ignores the clips.
    EXPECT_TRUE(Sample({10, 70}));
}

TEST_F(Drawing, ASoftMaskFadesOneLargeQuadAtBothEdges) {
    // Heights count as fractions from the top of the screen. Alpha rises from 0 at 0.1 to 1 at
    // 0.3, and falls from 1 at 0.8 to 0 at 0.9. World y 170 is 0.15 from the top, which gives 0.05
    // / 0.2 = 0.25, and y 30 is 0.85, which gives 0.5.
    Material mask;
    mask.SetFloat("_yMin", 0.3f);
    mask.SetFloat("_yRangeTop", 0.2f);
    mask.SetFloat("_yMax", 0.8f);
    mask.SetFloat("_yRangeBottom", 0.1f);
    list.SetMaterial(&mask);
    list.Add(&sprite, kScreen, kWhite);

    for (const auto& [y, alpha] : {std::pair{190, 0.0}, {170, 0.25}, {100, 1.0}, {30, 0.5}, {10, 0.0}}) {
        // A place where nothing is drawn counts as alpha 0, so fully faded strips may be left out.
        EXPECT_NEAR(Sample({50, y}).value_or(Vertex{.color = kClear}).color.a, alpha, 0.01) << y;
    }
}

TEST_F(Drawing, OnlyASolidCoverOfTheWholeScreenHidesWhatCameBefore) {
    // Each of these draws falls short in one way: too small, a sprite not marked opaque, not quite
    // solid, or one row too low.
    list.Add(&sprite, kSquare, kWhite);
    list.Add(&sprite, kScreen, kWhite);
    list.Add(nullptr, kScreen, kBlack.WithAlpha(0.9f));
    list.Add(nullptr, {{0, 0}, {200, 199}}, kBlack);
    // A square standing on its corner: its bounds contain the screen, but the screen's corners
    // stay uncovered.
    list.AddQuad(nullptr, {{{100, -50}, {250, 100}, {100, 250}, {-50, 100}}}, kBlack);
    EXPECT_FALSE(list.CoversScreen());

    sprite.opaque = true;
    list.Add(&sprite, {{-30, -70}, {333, 201}}, kWhite);
    EXPECT_TRUE(list.CoversScreen());
    // The solid cover discards the batches before it, so its own is the only one left.
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_TRUE(list.Batches().front().source.opaque);
}

TEST_F(Drawing, ADrawJoinsAnEarlierBatchOfItsPageUnlessSomethingBetweenCoversItsPixels) {
    Page otherPage{{40, 40}};
    Sprite other{"other"};
    other.page = &otherPage;
    other.uv = sprite.uv;
    struct Draw {
        const Sprite* sprite;
        float left, right;
    };
    struct Case {
        std::string_view name;
        std::vector<Draw> draws;
        /// The page of each batch in order, and how many draws it holds.
        std::vector<std::pair<const Sprite*, std::size_t>> batches;
    };
    // Joining an earlier batch draws a quad before everything in between, which is allowed only
    // where they share no pixel. Quads that meet at an edge share none. In the last case the
    // untextured quad from 90 to 150 overlaps the final draw, so the search ends there and never
    // reaches the first batch.
    const std::vector<Case> cases{
        {"apart", {{&sprite, 0, 50}, {&other, 60, 100}, {&sprite, 110, 150}}, {{&sprite, 2}, {&other, 1}}},
        {"touching", {{&sprite, 0, 50}, {&other, 50, 100}, {&sprite, 100, 150}}, {{&sprite, 2}, {&other, 1}}},
        {"over the later one",
         {{&sprite, 0, 50}, {&other, 40, 100}, {&sprite, 90, 150}},
         {{&sprite, 1}, {&other, 1}, {&sprite, 1}}},
        {"over the earlier one only",
         {{&sprite, 0, 50}, {&other, 25, 75}, {&sprite, 100, 150}},
         {{&sprite, 2}, {&other, 1}}},
        {"past a batch that stops it",
         {{&sprite, 0, 50}, {&other, 60, 100}, {nullptr, 90, 150}, {&sprite, 110, 150}},
         {{&sprite, 1}, {&other, 1}, {nullptr, 1}, {&sprite, 1}}},
    };
    for (const Case& test : cases) {
        Restart();
        for (const Draw& draw : test.draws) list.Add(draw.sprite, {{draw.left, 0}, {draw.right, 50}}, kWhite);
        std::vector<std::pair<const Sprite*, std::size_t>> batches;
        for (const DrawList::Batch& batch : list.Batches()) {
            const Sprite* source = batch.source.page == &page ? &sprite
                                   : batch.source.page        ? &other
                                                              : nullptr;
            // Each draw here is a quad of six vertices.
            batches.emplace_back(source, list.Vertices(batch).size() / 6);
        }
        EXPECT_EQ(batches, test.batches) << test.name;
    }

    // What joins a batch comes after what was in it.
    Restart();
    list.Add(&sprite, {{0, 0}, {50, 50}}, kWhite);
    list.Add(&other, {{60, 0}, {100, 50}}, kWhite);
    list.Add(&sprite, {{0, 0}, {50, 50}}, kWhite.WithAlpha(0.5f));
    ASSERT_EQ(list.Batches().size(), 2u);
    // The half transparent quad covers the same square as the first, so it must come last within
    // the batch: 0.5 * 255 rounds to 128.
    EXPECT_EQ(list.Vertices(list.Batches().front()).back().color.a, 128);
}

TEST_F(Drawing, NineSlicesKeepTheirBordersUntilThereIsNoRoom) {
    sprite.border = {.left = 10, .top = 4, .right = 10, .bottom = 8};
    AddSliced(list, &sprite, kSquare, kWhite);
    // The corner keeps its size, so 5 units in is 5 of the picture's 40, or 0.125, and 4 units up
    // is 0.1. At y 98 the point is 2 units below the top edge, 38 / 40 = 0.95.
    ExpectUv({5, 4}, {0.125f, 0.1f});
    ExpectUv({50, 98}, {0.5f, 0.95f});

    Restart();
    AddSliced(list, &sprite, {{0, 0}, {10, 100}}, kWhite);
    // The side borders need 20 units but have 10, so each shrinks to 5, and x 2.5 is again halfway
    // through the left one. The height has room, so y is unchanged.
    ExpectUv({2.5f, 4}, {0.125f, 0.1f});
    EXPECT_FALSE(Sample({11, 4}));
}

TEST_F(Drawing, TilesScrollAndWrapEitherWay) {
    // These offsets differ by whole tiles and must look the same. At x 10 the coordinate is 10 /
    // 40 + 0.25 = 0.5, and at x 40 it is 1.25, which wraps to 0.25.
    for (const float offset : {0.25f, 1.25f, -0.75f}) {
        Restart();
        AddTiled(list, &sprite, kSquare, kWhite, {40, 40}, {offset, 0});
        ExpectUv({10, 10}, {0.5f, 0.25f});
        ExpectUv({40, 90}, {0.25f, 0.25f});
        EXPECT_FALSE(Sample({101, 10}));
    }
}

TEST_F(Drawing, FillsShowTheirShareOfThePictureInPlace) {
    // The bar covers y from 70 to 100 and keeps the picture's own coordinates there.
    AddBar(list, &sprite, kSquare, kWhite, 0.3f, FillOrigin::Top);
    ExpectUv({50, 75}, {0.5f, 0.75f});
    EXPECT_FALSE(Sample({50, 65}));

    Restart();
    // A share of 0.3 sweeps 108 degrees clockwise from the top. The point 90, 40 is at about 104
    // degrees and is covered, while 90, 34 is at about 112 and is not. The point near the corner
    // shows that the shape fills the square and not just a circle.
    AddRing(list, &sprite, kSquare, kWhite, 0.3f);
    ExpectUv({98, 99}, {0.98f, 0.99f});
    ExpectUv({90, 40}, {0.9f, 0.4f});
    EXPECT_FALSE(Sample({90, 34}));
    EXPECT_FALSE(Sample({45, 90}));

    Restart();
    // Counterclockwise from the bottom, a quarter fills the lower right; clockwise it would fill
    // the lower left.
    AddRing(list, &sprite, kSquare, kWhite, 0.25f, FillOrigin::Bottom, false);
    EXPECT_TRUE(Sample({80, 20}));
    EXPECT_FALSE(Sample({20, 20}));
}

}  // namespace
}  // namespace engine
