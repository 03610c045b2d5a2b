/*
 * Checks the easing functions and the keyed curves that are built on them. One test walks finely
 * along every ease except the stepped one to find jumps, and another pins known values so that two
 * shapes cannot be mixed up. The curve tests then cover keys, ends, empty curves and looping
 * waves.
 */
#include "engine/anim/curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Ease, RunsFromZeroToOneWithoutAJump) {
    constexpr int kSteps = 1000;
    // Goes by enum value up to InOutFlash, so an ease declared after that one would not be tried.
    for (int index = 0; index <= static_cast<int>(Ease::InOutFlash); ++index) {
        const auto ease = static_cast<Ease>(index);
        if (ease == Ease::Step) continue;
        for (int step = 0; step < kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps;
            // Neighbouring samples lie a thousandth apart, and 0.02 between them allows a slope of
            // 20: enough for the steep eases, too little for a jump.
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 1.0f / kSteps), 0.02f)
                << "ease " << index << " at " << t;
        }
    }
}

TEST(Ease, HasTheUsualShapes) {
    const struct {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::InSine, 0.5f, 0.2929f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutSine, 0.25f, 0.1464f},
        {Ease::InBack, 0.5f, -0.0877f},
        {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InOutBack, 0.25f, -0.0997f},
        {Ease::OutExpo, 0.3f, 0.875f},
        {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
        {Ease::Step, 0.99f, 0},
    };
    for (const auto& [ease, t, expected] : cases) {
        EXPECT_NEAR(Eased(ease, t), expected, 1e-3f) << static_cast<int>(ease);
    }
}

TEST(Curve, EasesIntoEachKeyAndHoldsItsEnds) {
    // A key's ease shapes the way into it: at 1.5 the value is 10 + 10 * 0.25 = 12.5. Two keys at
    // time 2 make a jump, and the later one wins at that instant.
    const Curve curve{{1, 10}, {2, 20, Ease::InQuad}, {2, 50}, {4, 0}};
    EXPECT_EQ(curve.Evaluate(0), 10);
    EXPECT_EQ(curve.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(curve.Evaluate(2), 50);
    EXPECT_EQ(curve.Evaluate(3), 25);
    EXPECT_EQ(curve.Evaluate(9), 0);
    EXPECT_EQ(Curve{}.Evaluate(1, 7), 7);
    EXPECT_THROW((Curve{{1, 0}, {0, 1}}), std::invalid_argument);
}

TEST(Curve, AWaveLoopsWithoutASeam) {
    // Each of the two cycles takes 2 seconds, and the quarter phase starts at the crest, 1 + 2 =
    // 3. Half a cycle later comes the trough, 1 - 2 = -1.
    const Curve wave = Wave({.center = 1, .amplitude = 2, .length = 4, .cycles = 2, .phase = 0.25f});
    EXPECT_EQ(wave.Length(), 4);
    EXPECT_FLOAT_EQ(wave.Evaluate(0), 3);
    EXPECT_FLOAT_EQ(wave.Evaluate(1), -1);
    EXPECT_EQ(wave.Evaluate(4), wave.Evaluate(0));
}

}  // namespace
}  // namespace engine
