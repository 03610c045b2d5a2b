
/*
 * Builds the two panels that end a level, one for failure and one for a win. Both start hidden
 * under the canvas, have no close button and share the star sockets and the score line. Their
 * components and the board refer to each other. The win panel has more to it: AddWinPanel creates
 * UIWin early and passes it to AddPrize and AddFireworks, which fill in its references, and
 * AddStar completes the sockets with stars that start hidden.
 */
#include "board/board.h"
#include "content/level_ui/layouts.h"
#include "content/scenery/creatures.h"
#include "content/skeletons/skeletons.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/anim/skeletons/skeleton_views.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "ui_level/dialogs/float_coin.h"
#include "ui_level/dialogs/ui_failed.h"
#include "ui_level/dialogs/ui_win.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

/// The three empty stars, in an arc whose middle is at height `y`.
SceneObject& AddEmptyStars(SceneObject& content, float y, float size) {
    SceneObject& row = AddGroup(content, "Stars", At(0, y, 0));
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        const float aside = std::abs(side);
        // With a size of 120 the middle star keeps 120 at (0, 0), while its neighbours are 98.4
        // wide at x -115.2 and 115.2 and 19.2 lower. The tilt below is 14 for the left and -14 for
        // the right.
        const Box place = At(side * 0.96f * size, -0.16f * aside * size, (1 - 0.18f * aside) * size);
        AddIcon(row, "Star", place, "UI/star_socket").Object().SetLocalRotation(RotationZ(-14 * side));
    }
    return row;
}

void AddScoreLine(SceneObject& content, float y) {
    AddPlate(content, "ScorePlate", At(0, y, 280, 52), "UI/inset");
    AddLabel(content, "LabelScore", At(-70, y, 100, 36), "Score", Ink(26, Palette::kSoftBrown).Left());
    AddLabel(content, "TextScore", At(46, y, 148, 42), "", Ink(34).Right());
}

/// It drops onto its place from in front of the screen.
Clip StarShow() {
    // It shrinks from three times its size to 0.9 at 0.25, then springs to 1.08, where it stays a
    // little larger than the socket it fills.
    return {.tracks = {{.angle = {{0, 70}, {0.25f, 0}},
                        .scale = {{0, 3}, {0.25f, 0.9f, Ease::InQuad}, {0.45f, 1.08f, Ease::OutBack}},
                        .alpha = {{0, 0}, {0.12f, 1}}}}};
}

Clip Flare() {
    return {.tracks = {{.scale = {{0, 0.4f}, {0.2f, 1.4f, Ease::OutQuad}, {0.7f, 1}},
                        .alpha = {{0.2f, 1}, {0.7f, 0.45f}}}}};
}

UIWin::StarSlot AddStar(SceneObject& empty) {
    // Made before the star, so it is drawn behind it. The inset of -44 makes it 44 larger on all
    // sides: 208 across for the middle star of 120.
    Image& glow = Hidden(AddIcon(empty, "Glow", Fill(-44), "UI/glow"));
    glow.color = Palette::kGold;
    Loop(glow, Flare);
    SceneObject& star = Hidden(AddIcon(empty, "Fill", Fill(), "UI/star")).Object();
    star.Add<Animator>().AddState({.name = "StarShowType2", .clip = StarShow});
    // The order must match the fields of StarSlot: the star, its glow and its burst.
    return {star, glow.Object(), AddSparkleBurst(empty, "Sparkles", 90, 10)};
}

// A gift box in two clips. In "open" the box squashes until kBurst, when the lid starts to fly off
// and the coins to grow; "open_idle" holds the end of that with a gentle swell. Both take the
// lid's last place from the same constants, so that the change between them shows no jump.
SkeletonData WinGift() {
    constexpr float kBurst = 0.3f, kEnd = 0.7f;
    constexpr Vec2 kLidAside{-0.84f, -0.3f};
    constexpr float kLidTilt = 58;
    const Clip opens{{{.target = "box",
                       .scaleX = Smooth({{0, 1}, {kBurst, 1.2f}, {0.45f, 0.92f}, {kEnd, 1}}),
                       .scaleY = Smooth({{0, 1}, {kBurst, 0.72f}, {0.45f, 1.16f}, {kEnd, 1}})},
                      {.target = "lid",
                       .x = {{kBurst, 0}, {kEnd, kLidAside.x}},
                       .y = Smooth({{kBurst, 0}, {0.5f, 0.4f}, {kEnd, kLidAside.y}}),
                       .angle = {{kBurst, 0}, {kEnd, kLidTilt}}},
                      {.target = "coins",
                       .scale = {{kBurst, 0}, {kEnd, 1, Ease::OutBack}},
                       .alpha = {{kBurst, 0}, {0.4f, 1}}}}};
    const Clip standsOpen{
        {{.target = "box", .scaleY = Smooth({{0, 1}, {0.8f, 1.04f}, {1.6f, 1}})},
         {.target = "coins", .alpha = {{0, 1}}},
         {.target = "lid", .x = {{0, kLidAside.x}}, .y = {{0, kLidAside.y}}, .angle = {{0, kLidTilt}}}}};
    // The coins start transparent, so that none are seen while the box is shut. The lid is a child
    // of the box and so shares its squash and stretch.
    return {.bones =
                {{.name = "coins",
                  .sprite = "UI/coins_3",
                  .at = {0, 0.24f},
                  .scale = Vec2{0.7f},
                  .color = kWhite.WithAlpha(0)},
                 {.name = "box", .sprite = FigurePart("gift_box"), .at = {0, -0.48f}, .spriteAt = {0, 0.32f}},
                 {.name = "lid", .parent = "box", .sprite = FigurePart("gift_lid"), .at = {0, 0.74f}}},
            .animations = {{"open", opens}, {"open_idle", standsOpen}}};
}

void AddPrize(SceneObject& content, UIWin& win, float y) {
    win.fxSunShines = Hidden(AddRays(content, "SunShine", At(0, y, 240))).Object();
    SceneObject& gift = AddGroup(content, "Giftbox", At(0, y - 12, 0));
    gift.SetLocalScale(1.15f);
    win.goGiftbox = AddInterfaceSkeleton(gift, WinGift);

    SceneObject& badge = AddGroup(content, "FloatCoin", At(0, y, 0));
    AddIcon(badge, "Icon", At(0, 20, 76), "UI/coin");
    Text& number = AddLabel(badge, "TextNumber", At(0, -38, 120, 50), "", Outlined(42, Palette::kBrown));
    number.Object().Add<Animator>().AddState({.name = "NumberUp", .clip = Motion::Bump});
    win.floatCoin = badge.Add<FloatCoin>();
    win.floatCoin->target = AddGroup(content, "CoinPos", At(118, y - 4, 0));
    win.floatCoin->ease = Ease::OutBack;
}

/// Its lengths are twentieths of what is seen: the panel scales it up.
void BuildFirework(SceneObject& root) {
    constexpr std::array kColors{0xffdf4a, 0xff6f91, 0x6fe3ff, 0x9dff6f, 0xd08bff};
    Place(root, At(0, 0, 0));
    // Picked once, before the loop, so both rings of a firework have the same colour.
    const Color color = Color::Hex(LookRandom().Pick(kColors));
    // Two rings of 16 sparkles go out at 14.4 to 18 and at 8 to 10. The ranges do not meet, so the
    // slower ring stays inside the faster one.
    for (const float speed : {18.0f, 10.0f}) {
        AddInterfaceParticles(AddGroup(root, "Ring", At(0, 0, 0)),
                              {.sprite = "UI/sparkle",

                               .burst = 16,
                               .even = true,
                               .life = {0.9f, 1.3f},
                               .speed = {0.8f * speed, speed},
                               .gravity = {0, -3},
                               .drag = 3.2f,
                               .size = {1.2f, 1.9f},
                               .spin = {-200, 200},
                               .colors = {color, color, kWhite},
                               .sizeOverLife = {{0, 0.2f}, {0.2f, 1}, {0.6f, 0.8f}, {1, 0}}});
    }
}

void AddFireworks(SceneObject& root, UIWin& win) {
    win.fxFirework = BuildFirework;
    win.fireworkPositionsRoot = AddGroup(root, "Fireworks");
    for (const Vec2& place :
         {Vec2{-160, 320}, {150, 330}, {0, 350}, {-180, 290}, {180, 280}, {-150, -320}, {160, -310}}) {
        AddGroup(*win.fireworkPositionsRoot, "Position", At(place.x, place.y, 0));
    }
}

}  // namespace

void AddFailPanel(SceneObject& canvas, Board& board) {
    SceneObject& root = Hidden(canvas.AddChild("PanelFailed"));
    SceneObject& content = AddDialog(root, {.title = "", .size = {420, 560}, .closeButton = false});
    AddLevelNumber(content, "TextLevel", Anchor::kTop, -7, OnHue(34, Hue::Coral));
    AddEmptyStars(content, 180, 84);
    SceneObject& fish = AddGroup(content, "Fish", At(0, 52, 0));
    fish.SetLocalScale(0.85f);
    AddTibo(fish, "sad");
    AddLabel(content, "Verdict", At(0, -48, 340, 44), "Level failed", Ink(36));
    AddScoreLine(content, -106);
    AddSquareButton(content, "ButtonQuit", At(-122, -190, 74), "UI/glyph_home");
    Loop(AddTextButton(content, "ButtonReplay", At(44, -190, 230, 74), "Try again"), Motion::Pulse);

    UIFailed& failed = AnimateDialog(root.Add<UIFailed>());
    failed.board = board;
    board.failedUI = failed;
}

void AddWinPanel(SceneObject& canvas, Board& board) {
    SceneObject& root = Hidden(canvas.AddChild("PanelWin"));
    SceneObject& content = AddDialog(root, {.title = "Well done!", .size = {420, 570}, .closeButton = false});
    UIWin& win = AnimateDialog(root.Add<UIWin>());
    win.board = board;
    board.winUI = win;

    AddPrize(content, win, -50);
    AddScoreLine(content, 62);
    const SceneObject& row = AddEmptyStars(content, 168, 120);
    // The row holds nothing but the three sockets, added from left to right, so a child's index is
    // its star's index. Anything else put under the row would be counted as a star.
    for (int index = 0; index < row.ChildCount(); ++index) win.stars[index] = AddStar(*row.Child(index));

    constexpr float kButtonsY = -194;
    // The wide button spans -130 to 130 and the two below -167 to 167 at the same height, so they
    // would overlap. All three start hidden until the choice is made.
    Loop(Hidden(AddTextButton(content, "ButtonQuitNoAD", At(0, kButtonsY, 260, 78), "Next")), Motion::Pulse);
    Hidden(
        AddTextButton(content, "ButtonWatchVideo", At(-86, kButtonsY, 162, 72), "x2", Hue::Gold, "UI/video"));
    Hidden(AddTextButton(content, "ButtonQuit", At(86, kButtonsY, 162, 72), "Next"));
    AddFireworks(root, win);
}

}  // namespace Korvane::Vardelle
