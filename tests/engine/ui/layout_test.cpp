/*
 * Checks how a canvas fits the window and camera, how anchored rectangles keep their place, and
 * how layout groups arrange and size themselves. Tests change a size, parent, child or camera,
 * usually step the engine so that the layout catches up, and compare positions with values worked
 * out by hand. Local positions are measured from the parent's centre.
 */
#include "engine/render/camera.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "support/engine/interface.h"
#include "support/engine/test_engine.h"
#include "support/engine/widgets.h"

namespace engine {
namespace {

// Compares only x and y, so a Vec3 can be passed and its depth is ignored.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2{arg}, Vec2{x, y}) < 0.01f;
}

void AddCamera(SceneObject& object, float size, Vec3 position) {
    object.Add<Camera>().orthographicSize = size;
    object.SetPosition(position);
}

TEST(Canvas, FitsTheLayoutAndGivesTheExtraRoomToTheLongerAxis) {
    struct Case {
        Vec2i window;
        Vec2 layout;
    };
    TestEngine game;
    AddCamera(CreateObject("Camera"), 10, {3, -2, -10});
    SceneObject& canvas = AddCanvas();
    SceneObject& corner = AddBox(canvas, "Corner");
    // The box hangs by its own top right corner, so its centre lies 10 + 20 left of and 20 + 20
    // below the corner of the canvas.
    RectTransform::Of(corner).Place(Anchor::kTopRight, {-10, -20}, {40, 40});
    const RectTransform& cover = RectTransform::Of(AddBox(canvas, "Cover")).Stretch({10, 20, 30, 40});

    // The layout is never smaller than 480 by 800. For 900 by 2100 the scale is the smaller of
    // 1.875 and 2.625, so the height becomes 2100 / 1.875 = 1120.
    for (const auto& [window, layout] :
         {Case{{480, 800}, {480, 800}}, {{900, 2100}, {480, 1120}}, {{1600, 400}, {3200, 800}}}) {
        game.Engine().Resize(window);
        game.Step();
        const Vec2 inPixels = (layout - Vec2{30, 40}) * Vec2{window} / layout;
        EXPECT_THAT(cover.Size(), IsAt(layout.x - 40, layout.y - 60));
        // The insets are left, top, right and bottom. The centre therefore moves by (10 - 30) / 2
        // = -10 and (40 - 20) / 2 = 10.
        EXPECT_THAT(cover.Object().LocalPosition(), IsAt(-10, 10));
        EXPECT_THAT(Camera::Main()->WorldToScreen(corner.Get<RectTransform>()->WorldCenter()),
                    IsAt(inPixels.x, inPixels.y));
    }
}

TEST(Canvas, ThatSurvivesALoadFollowsTheNewCamera) {
    TestEngine game;
    CurrentCatalog().AddScene("Far", [](Scene& scene) { AddCamera(scene.Add("Camera"), 20, {50, 0, 0}); });
    AddCamera(CreateObject("Camera"), 5, {});
    SceneObject& canvas = AddCanvas();
    KeepAcrossScenes(canvas);
    SceneObject& box = AddBox(canvas, "Box", {0, 200});

    LoadScene("Far");
    game.Step(2);

    // The new camera shows 2 * 20 = 40 units over 800 layout pixels, so an offset of 200 is 10
    // units above its centre at x 50.
    EXPECT_THAT(box.Position(), IsAt(50, 10));
    EXPECT_TRUE(CanReach(box));
}

TEST(RectTransform, KeepsAWorldMoveAndIsCarriedOnByItsAnchors) {
    TestEngine game;
    SceneObject& canvas = AddCanvas();
    SceneObject& parent = AddBox(canvas, "Parent", {}, {200, 200});
    RectTransform& rect = RectTransform::Of(AddBox(parent, "Child")).Place(Anchor::kTopLeft, {}, {20, 10});

    rect.Object().SetPosition(parent.Position());
    game.Step();
    // The child's position is its top left corner, which now lies at the parent's centre, 100
    // right of and 100 below the anchor.
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(100, -100));

    RectTransform::Of(parent).SetSize({300, 200});
    // The anchored position stays while the parent's left edge moves from -100 to -150, so the
    // child lands at -150 + 100 = -50.
    EXPECT_THAT(rect.Object().LocalPosition(), IsAt(-50, 0));

    rect.Object().SetParent(canvas);
    // Changing the parent keeps the place in the world. Measured from the canvas corner (-240,
    // 400), the point (-50, 0) becomes (190, -400).
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(190, -400));
    EXPECT_THAT(Canvas::WorldToScreen(rect.WorldCorners()[0]), IsAt(190, 390));
    EXPECT_THAT(Canvas::WorldToScreen(rect.WorldCorners()[2]), IsAt(210, 400));
}

TEST(LayoutGroup, FollowsChildrenThatComeGoGrowOrChangePlaces) {
    TestEngine game;
    SceneObject& row = AddBox(AddCanvas(), "Row", {}, {400, 100});
    row.Add<HorizontalLayoutGroup>().spacing = 10;
    SceneObject& a = AddBox(row, "A", {}, {40, 40});
    SceneObject& b = AddBox(row, "B", {}, {60, 20});
    const auto placeOfA = [&] {
        game.Step();
        return a.LocalPosition();
    };

    // The row is centred and 40 + 10 + 60 = 110 wide, so it starts at -55 and A's centre is at
    // -35.
    EXPECT_THAT(placeOfA(), IsAt(-35, 0));
    b.SetSiblingIndex(0);
    EXPECT_THAT(placeOfA(), IsAt(35, 0));
    RectTransform::Of(b).SetSize({80, 20});
    // Now 130 wide with B in front: -65 + 80 + 10 + 20 = 45.
    EXPECT_THAT(placeOfA(), IsAt(45, 0));
    b.SetActive(false);
    // An inactive child takes neither room nor spacing, which leaves A alone in the middle.
    EXPECT_THAT(placeOfA(), IsAt(0, 0));
    b.SetActive(true);
    EXPECT_THAT(placeOfA(), IsAt(45, 0));
    DestroyImmediate(b);
    EXPECT_THAT(placeOfA(), IsAt(0, 0));

    // With nothing changed it does no work, so a child may be animated.
    a.SetLocalPosition({7, 7, 0});
    EXPECT_THAT(placeOfA(), IsAt(7, 7));
}

TEST(LayoutGroup, NestedGroupsFitTheirContentInOneFrame) {
    TestEngine game;
    SceneObject& column = AddBox(AddCanvas(), "Column");
    RectTransform::Of(column).Place(Anchor::kTop, {}, {200, 0});
    auto& list = column.Add<VerticalLayoutGroup>();
    list.fitHeight = true;
    list.padding = Insets::All(5);
    SceneObject& cells = AddBox(column, "Cells", {}, {180, 0});
    auto& grid = cells.Add<GridLayoutGroup>();
    grid.cellSize = {50, 30};
    grid.spacing = {10, 10};
    grid.fitHeight = true;
    // Three columns of 50 with gaps of 10 fit into 180, so seven cells need three rows, 3 * 30 + 2
    // * 10 = 110 high.
    for (int index = 0; index < 7; ++index) AddBox(cells, "Cell");
    SceneObject& footer = AddBox(column, "Footer", {}, {100, 20});

    game.Step();

    // Padding, grid, footer and padding: 5 + 110 + 20 + 5 = 140. A single step must do, although
    // the column's height depends on the grid's.
    EXPECT_THAT(RectTransform::Of(column).Size(), IsAt(200, 140));
    EXPECT_THAT(ScreenCenterOf(*cells.Child(2)), IsAt(300, 780));
    // The incomplete last row starts at the left column and is not centred.
    EXPECT_THAT(ScreenCenterOf(*cells.Child(6)), IsAt(180, 700));
    EXPECT_THAT(ScreenCenterOf(footer), IsAt(240, 675));
}

TEST(LayoutGroup, ThatLosesAChildWhileItArrangesIsAFaultAndTheFrameGoesOn) {
    TestEngine game;
    SceneObject& grid = AddBox(AddCanvas(), "Grid");
    grid.Add<GridLayoutGroup>().cellSize = {40, 40};
    SceneObject& first = AddBox(grid, "First");
    const Ref<SceneObject> second = AddBox(grid, "Second");
    // Giving the first cell its size calls this handler, which removes the second child while the
    // grid is still working through its children.
    RectTransform::Of(first).resized.Add(first, [second] { DestroyImmediate(second); });
    EXPECT_NO_THROW(game.Step());
    ExpectFault(game, "layout");
}

TEST(LayoutGroup, MakesRoomForATextThatFitsItsWords) {
    TestEngine game;
    SceneObject& row = AddBox(AddCanvas(), "Row");
    row.Add<HorizontalLayoutGroup>();
    SceneObject& icon = AddBox(row, "Icon");
    Text& price = row.AddChild("Price").Add<Text>();
    price.fitWidth = true;

    price.SetText("9");
    game.Step();
    const float besideShort = icon.LocalPosition().x;
    price.SetText("99999");
    game.Step();

    EXPECT_LT(besideShort, 0);
    // In a centred row the icon sits left of the middle by half the width of the text, so five
    // equal digits push it five times as far.
    EXPECT_NEAR(icon.LocalPosition().x, 5 * besideShort, 2);
}

}  // namespace
}  // namespace engine
