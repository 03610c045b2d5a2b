
/*
 * Builds the bar along the bottom of a level: the score track with its stars, the ring that
 * charges, three boosters, a place for the gift box and the pause button. AddBottomBar makes the
 * UIBottom component, links it with the board both ways and passes it to helpers, which fill in
 * its references as they create the objects. Two later builders lean on this one: the booster
 * offer reads board.boosterUI and the pause panel writes to board.bottomUI, so both must be set
 * here first.
 */
#include "board/board.h"
#include "board/core/input/booster.h"
#include "content/level_ui/layouts.h"
#include "engine/assets/assets.h"
#include "engine/render/sprites/sprite.h"
#include "shell/config/sorting_orders.h"
#include "ui_level/bars/ui_bottom.h"
#include "ui_level/boosters/ui_booster_item.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

// The two rows, from the bottom of the screen.
constexpr float kScoreY = 132;
constexpr float kButtonsY = 52;

constexpr float kScoreBarWidth = 310;
/// The first is reached with the first points, so that every win has a star.
constexpr std::array kStarMarks{0.01f, 0.6f, 1.0f};

// The star turns upright by 0.4 while it swells to 1.6 times its size at 0.18, and it is back to
// its plain size at 0.45.
Clip StarReached() {
    return {.tracks = {{.angle = {{0, -120}, {0.4f, 0, Ease::OutCubic}},
                        .scale = Smooth({{0, 0.4f}, {0.18f, 1.6f}, {0.45f, 1}})}}};
}

void AddScoreBar(SceneObject& content, UIBottom& bottom) {
    Image& track =
        AddPlate(content, "ScoreBar", At(Anchor::kBottom, 0, kScoreY, kScoreBarWidth, 24), "UI/track");
    Image& fill = AddPlate(track, "Fill", Fill(3), "UI/fill_gold");
    fill.fill = Image::Fill::Bar;
    fill.fillAmount = 0;
    bottom.progressBarScore = fill;

    bottom.starPercents = kStarMarks;
    for (std::size_t index = 0; index < kStarMarks.size(); ++index) {
        // A mark is a share of the fill's width, which is the track's 310 less an inset of 3 at
        // both ends. So 0.6 lands at 0.6 * 304 = 182.4 from the left and the last star at 304. The
        // same marks go into starPercents, which keeps stars and thresholds together.
        const Box place = At(Anchor::kLeft, kStarMarks[index] * (kScoreBarWidth - 6), 2, 40);
        Image& empty = AddIcon(track, "Star" + std::to_string(index + 1), place, "UI/star_empty");
        Image& star = Hidden(AddIcon(empty, "Image", Fill(), "UI/star"));
        Loop(star, StarReached);
        // The burst is switched on at once, but its parent is hidden, so it waits for the star to
        // be shown.
        AddSparkleBurst(star, "Sparkles", 44, 8).SetActive(true);
        bottom.imageStars[index] = star;
    }
}

void AddChargeRing(SceneObject& content, UIBottom& bottom) {
    SceneObject& tool = AddGroup(content, "MagicTool", At(Anchor::kBottom, -180, kButtonsY, 80));
    Image& glow = AddIcon(tool, "Glow", At(0, 0, 128), "UI/glow");
    glow.color = Palette::kFoam.WithAlpha(0.55f);
    Loop(glow, Motion::Pulse);
    bottom.fxEnergeIdle = glow.Object();

    // The layers are drawn in the order they are added, so the sizes must not grow: the well of 77
    // on the rim of 82 leaves a border of 2.5. Progress has the track's size of 73 and covers it
    // as it fills.
    AddIcon(tool, "Rim", At(0, 0, 82), "UI/disc").color = Palette::kFoam;
    AddIcon(tool, "Well", At(0, 0, 77), "UI/disc").color = Palette::kNavy;
    AddIcon(tool, "Track", At(0, 0, 73), "UI/ring").color = Color::Hex(0x2456b0);
    Image& ring = AddIcon(tool, "Progress", At(0, 0, 73), "UI/ring");
    ring.color = Palette::kGold;
    ring.fill = Image::Fill::Ring;
    ring.fillOrigin = FillOrigin::Top;
    ring.fillAmount = 0;
    bottom.imageMagicToolProgress = ring;
    Loop(AddIcon(tool, "Icon", At(0, 0, 44), "UI/before_rainbow"), Motion::Turn);

    bottom.effectCenter = Hidden(AddGroup(tool, "EffectCenter"));
    Loop(AddIcon(*bottom.effectCenter, "Spark", At(0, 31, 26), "UI/sparkle"), Motion::Spin);
    bottom.effectChargeHit = AddSparkleBurst(tool, "ChargeHit", 46, 6);
    bottom.fxChargeFull = AddSparkleBurst(tool, "ChargeFull", 100, 16);
}

/// The box itself is the board's; this is where it lands and is pressed.
SceneObject& AddGiftPlace(SceneObject& content) {
    SceneObject& place = AddGroup(content, "Giftbox", At(Anchor::kBottom, 204, kScoreY, 60));
    AddButton(place, "Button", Fill());
    Hidden(AddIcon(place, "Image", At(-30, 0, 38), "UI/coin"));
    Hidden(AddLabel(place, "Text", At(10, 0, 48, 36), "", Outlined(30, Palette::kNavy, Palette::kGold)));
    return place;
}

UIBoosterItem& AddBooster(SceneObject& bar, std::string name, float x, BoosterType type,
                          std::string_view iconPath) {
    // A canvas of its own lets the tutorial lift it.
    SceneObject& root = MakeCanvas(AddGroup(bar, std::move(name), At(x, 0, 76)), SortingOrders::UI_Top + 1);
    UIBoosterItem& item = root.Add<UIBoosterItem>();
    item.boosterType = type;

    SceneObject& content = AddGroup(root, "Content");
    Button& button = AddButton(content, "ButtonBooster", Fill(), "UI/card");
    button.Object().Get<Image>()->greyedSprite = Load<Sprite>("UI/card");
    item.effect = AddPlate(button, "Selected", Fill(-4), "UI/card_gold").Object();
    AddRays(*item.effect, "Rays", At(0, 0, 130), Palette::kGold);
    Loop(*item.effect, Motion::Pulse);
    AddIcon(button, "Image", At(0, 3, 60), iconPath);

    SceneObject& lock = Hidden(AddGroup(button, "ImageLock"));
    AddIcon(lock, "Icon", At(0, 12, 40), "UI/lock");
    AddLabel(lock, "Text", At(0, -17, 64, 20), "Level " + std::to_string(UIBoosterItem::UnlockLevel(type)),
             Ink(15));
    // This badge and the buy button below share one corner; the latter starts hidden so that they
    // do not cover each other.
    AddBadge(button, "Button", At(Anchor::kBottomRight, -8, 8, 34, 32), "UI/badge_green");
    Hidden(AddRoundButton(button, "ButtonBuy", At(Anchor::kBottomRight, -8, 8, 34), "UI/glyph_plus",
                          Hue::Green));
    return item;
}

void AddBoosterBar(SceneObject& content, Board& board) {
    SceneObject& bar = AddGroup(content, "Booster", At(Anchor::kBottom, 0, kButtonsY, 256, 80));
    Booster& boosters = bar.Add<Booster>();
    boosters.board = board;
    board.boosterUI = boosters;
    // A braced list is evaluated from left to right, so the boosters are also created in this
    // order. With a width of 76 and steps of 86 there is a gap of 10 between neighbours.
    boosters.boosterItems = {
        AddBooster(bar, "BoosterSingle", -86, BoosterType::SingleDestroy, "UI/icon_hammer"),
        AddBooster(bar, "BoosterBomb", 0, BoosterType::BombDestroy, "UI/icon_bomb"),
        AddBooster(bar, "BoosterSame", 86, BoosterType::SameDestroy, "UI/icon_same")};
    for (const Ref<UIBoosterItem>& item : boosters.boosterItems) item->boosterScript = boosters;
}

}  // namespace

void AddBottomBar(SceneObject& canvas, Board& board) {
    SceneObject& bar = AddGroup(canvas, "PanelBottom", AlongBottom(160));
    UIBottom& bottom = bar.Add<UIBottom>();
    bottom.board = board;
    board.bottomUI = bottom;

    SceneObject& content = AddGroup(bar, "Content");
    // The dock runs off the screen's lower edge.
    AddPlate(content, "Dock", At(Anchor::kBottom, 0, 30, 472, 152), "UI/hud_blue");
    AddScoreBar(content, bottom);
    AddChargeRing(content, bottom);
    AddBoosterBar(content, board);
    board.giftboxSpawnPoint = AddGiftPlace(content);
    AddSquareButton(content, "ButtonPause", At(Anchor::kBottom, 180, kButtonsY, 66), "UI/glyph_settings");
}

}  // namespace Korvane::Vardelle
