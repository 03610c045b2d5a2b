/*
 * Follows flying objects frame by frame and compares them with points worked out by hand.
 * FlyObject and BezierFlyObject move an object to a target, and BezierUtil supplies curved paths
 * as lists of points. The later part of a flight matters as much as the path: the visible child is
 * hidden on arrival, the object lingers for its trail, and the board counts as busy until that is
 * over.
 */
#include "board/board.h"
#include "fx/flights/bezier_fly_object.h"
#include "fx/flights/bezier_util.h"
#include "fx/flights/fly_object.h"
#include "support/engine/near.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

class Flights : public testing::Test {
protected:
    // The first frame gives the flights a frame time to begin with.
    Flights() { game.Step(); }

    TestEngine game;
    Ref<SceneObject> object = CreateObject("Orb");
    Ref<SceneObject> visible = object->AddChild("Object");
};

TEST_F(Flights, AStraightOneSwellsBowsAndLeavesItsTrailForASecond) {
    FlyObject& orb = object->Add<FlyObject>();
    orb.StartRoutine(orb.Fly({10, 0, 0}, {}));
    // Halfway through, the eased way covers 10 * (1 - cos 45°) = 2.929 units, and the bow adds
    // 0.567 to both x and y. The scale peaks at 2.3 and then falls evenly towards 1, so after half
    // of the remaining time it is 2.3 - 0.65 = 1.65.
    game.Step(29);
    EXPECT_NEAR(object->LocalScale().x, 2.3f, 1e-3f);
    EXPECT_TRUE(IsNear(object->Position(), {2.929f + 0.567f, 0.567f, 0}, 0.01f));
    game.Step(15);
    EXPECT_NEAR(object->LocalScale().x, 1.65f, 1e-3f);

    game.Step(17);
    EXPECT_EQ(object->Position(), Vec3(10, 0, 0));
    EXPECT_FALSE(visible->IsActive());
    game.Run(0.9);
    EXPECT_TRUE(object);
    game.Run(0.2);
    EXPECT_FALSE(object);
}

TEST_F(Flights, OneOfNoLengthArrivesAtOnce) {
    FlyObject& orb = object->Add<FlyObject>();
    // Start and target differ only in z, and the length is measured in x and y, so it is zero. The
    // flight must finish inside StartRoutine, with no frame in between.
    orb.StartRoutine(orb.Fly({1, 1, -19}, {1, 1, 0}));
    EXPECT_EQ(object->Position(), Vec3(1, 1, -19));
    EXPECT_FALSE(visible->IsActive());
}

TEST_F(Flights, ACurvedOneBendsTowardsItsTargetAndReportsItsArrival) {
    for (const float side : {1.0f, -1.0f}) {
        const Ref<SceneObject> icon = CreateObject("Icon");
        auto& flight = icon->Add<BezierFlyObject>();
        flight.cornerOffsetX = 2;
        std::optional<Vec3> arrival;
        flight.BezierFly({side * 0.1f, 5, -19}, [&] { arrival = icon->Position(); });
        game.Step(14);
        // At the middle of the curve the corner counts half and each end a quarter: 0.5 * 2 + 0.25
        // * 0.1 = 1.025. The bend goes to the side on which the target lies.
        EXPECT_NEAR(icon->Position().x, side, 0.05f);
        EXPECT_NEAR(AngleZ(icon->Rotation()), 90, 8);
        game.Step(16);
        EXPECT_FALSE(arrival);
        game.Step(4);
        EXPECT_EQ(arrival, Vec3(side * 0.1f, 5, -19));
        EXPECT_FALSE(icon);
    }
}

TEST_F(Flights, PathsLeaveOutTheirStartAndBendAboutTheirControlPoint) {
    const Vec3 start{1, 2, -15};
    const Vec3 end{5, 2, -15};
    EXPECT_TRUE(BezierUtil::GetPath(0, start, {}, end).empty());
    EXPECT_EQ(BezierUtil::GetPath(1, start, {}, end), std::vector{end});

    // Solves the middle of a quadratic curve, start / 4 + control / 2 + end / 4, for its control
    // point. It holds only for the midpoint, which is the first of two points because the start is
    // left out.
    const auto controlOf = [&](Vec3 middle) { return 2.0f * middle - (start + end) / 2.0f; };
    const Vec3 smooth = controlOf(BezierUtil::GetSmoothCurvePath(start, end, 2, false, 0.5f, 1).at(0));
    EXPECT_NEAR(glm::length(Vec2{smooth}), 2, 1e-3f);
    EXPECT_NEAR(smooth.z, -15, 1e-3f);

    const Vec3 arc = controlOf(BezierUtil::GetParaCurvePath(start, end, 90).at(24)) - start;
    EXPECT_TRUE(IsNear(arc, {-7.5f, 0, 0}, 2.5f));
    EXPECT_NEAR(arc.y, 0, 1e-3f);
}

TEST(FlyingObject, KeepsTheBoardBusyUntilItsTrailHasGone) {
    TestGame game{Rows{"0 0 1 0", "2 3 0 4"}};
    game.Settle();
    CreateObject("Orb").Add<FlyObject>().BezierFly({3, 3, 0});
    // The flight and its trail together take between 1.4 and 1.7 seconds.
    game.Run(1.4);
    EXPECT_TRUE(game.GetBoard().IsBusying());
    game.Run(0.3);
    EXPECT_FALSE(game.GetBoard().IsBusying());

    // The flag is cleared while the object is being built, so it is never counted as something the
    // board has to wait for.
    Instantiate("Trinket", [](SceneObject& root) { root.Add<FlyObject>().needAddToDict = false; });
    EXPECT_FALSE(game.GetBoard().IsBusying());
}

}  // namespace
}  // namespace Korvane::Vardelle
