// Specials that come from outside the matching rules: the gift box's rainbow and the pre-level items.

#include <array>
#include <cmath>
#include <numbers>

#include "board/board.h"
#include "board/core/piece_choice.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "fx/effects/particle_manager.h"
#include "fx/flights/bezier_util.h"
#include "fx/flights/flight.h"
#include "host/android_sdk_manager.h"
#include "host/statistics.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/resources/resource_manager.h"
#include "ui_level/bars/gift_box.h"
#include "ui_level/bars/ui_bottom.h"
#include "ui_level/wares.h"

namespace Korvane::Vardelle {
namespace {

constexpr int kBoxPathPoints = 20;
constexpr float kBoxSpeed = 90;
/// The box swings out to the left by something between these.
constexpr float kLeastSwing = 2;
constexpr float kMostSwing = 5;
/// With no more moves than this a rainbow is of little use, and the box holds coins.
constexpr int kMostMovesForCoins = 5;

constexpr int kRainbowOrder = 111;
constexpr float kRainbowSpeed = 9;
// The bow grows with the distance: over 10 units the path bends by 3.
constexpr float kRainbowBendPerUnit = 0.3f;
constexpr float kRainbowDegreesPerSecond = 720;

struct PreLevelItem {
    /// One of the two is drawn.
    std::array<ItemType, 2> specials;
    /// Not the name under which it is sold.
    std::string_view statisticsName;
};

// The index here is the typeIndex that callers pass, and the same number picks the ware, so the
// order must not change on its own. An entry with one special lists it twice, which lets all three
// go through the same draw.
constexpr std::array<PreLevelItem, 3> kPreLevelItems{{
    {{RowBreakerOf(1), ColumnBreakerOf(1)}, "gamebeforelineline"},
    {{BombBreakerOf(1), BombBreakerOf(1)}, "gamebeforebombomb"},
    {{ItemType::CookieRainbow, ItemType::CookieRainbow}, "gamebeforesame"},
}};

/// A gift takes the place of a cookie that is destroyed, so no layer may be there to take the blow.
bool GivesWay(const Item& piece) {
    return IsOpenCookie(piece) && !piece.HasUpperLayer() && IsAtRest(piece);
}

bool IsTutorialCell(const LevelData& level, CellCoord cell) {
    // The magic point counts when there is a magic to explain. Without that test, a point left
    // over in the level data would keep its cell from being drawn.
    return Holds(level.helpPointsList, cell) || (!level.helpMagic.empty() && cell == level.helpMagicPoint);
}

float FlyingRainbowScaleCurve(float part) {
    // Half a sine wave: the scale is 1 at the start, 2 at part 0.5 and 1 again on arrival.
    return 1 + std::sin(part * std::numbers::pi_v<float>);
}

// Draws a cookie, flies a rainbow icon to it, then has the cookie destroyed with a rainbow as its
// successor. With no fitting cookie at the start, nothing flies.
Routine GiveRainbow(Ref<Board> board) {
    Ref<Item> cookie = DrawPiece(*board, GivesWay);
    if (!cookie) co_return;

    const Vec3 start = InFlightPlane(board->giftboxSpawnPoint->Position());
    const Vec3 end = cookie->node->Object().Position();
    const Ref<SceneObject> icon = ResourceManager::CreateSprite(Configure::TargetSamePrefab);
    DrawOverBars(*icon, kRainbowOrder);
    icon->SetPosition(start);
    ParticleManager::Instance().SpawnParticle(Configure::effect_energy_full_recycle, {}, icon);

    // Each start needs its end. No early return may be put between this and FlightEnded, or the
    // flight would stay counted.
    board->FlightStarted();
    const BowedLine line{start, end, kRainbowBendPerUnit * glm::distance(start, end)};
    // The time follows from the distance, so the speed stays the same: 18 units take 2 seconds.
    // The captures are copies, as the function runs over many frames.
    auto flight = OverTime(FlatDistance(start, end) / kRainbowSpeed, [=](float part) {
        // Scaled by the frame time, so the icon turns twice a second at any frame rate.
        icon->SetLocalRotation(icon->LocalRotation() * RotationZ(kRainbowDegreesPerSecond * Time::Delta()));
        icon->SetLocalScale(FlyingRainbowScaleCurve(part));
        icon->SetPosition(line.At(part));
    });
    co_await flight;
    board->FlightEnded();
    ParticleManager::Instance().SpawnParticle(Configure::effect_energy_trigger, end);
    Destroy(icon);

    // Play goes on during the flight, so the chosen cookie may be gone, covered or moving by now.
    // Another one is then drawn, and it changes without a flight of its own. If none fits, no
    // rainbow is made.
    if (!cookie || !GivesWay(*cookie)) cookie = DrawPiece(*board, GivesWay);
    if (!cookie) co_return;
    // The successor is named before the blow, since the destruction is what makes room for it.
    cookie->SetNext(ItemType::CookieRainbow);
    cookie->Destroy(false, true);
}

}  // namespace

void Board::GiftboxCounterDown(Vec3 startPos) {
    // From 3, the third call brings the box. A counter at 0 stays there, so later calls do nothing
    // and it cannot go below zero.
    if (giftboxCounter == 0 || --giftboxCounter > 0) return;
    // The countdown is already spent at this point, so a box that is held back for want of a video
    // is not tried again on the next call.
    if (!AndroidSDKManager::Instance().HasVideo()) return;

    const Ref<SceneObject> box = InstantiateAt(Configure::SpineLiHe, startPos);
    bottomUI->SetGiftbox(box->Get<GiftBox>());
    // The middle point of the path lies 2 to 5 units to the left of the start, which gives the
    // swing before the box heads for its place.
    const Vec3 swing = startPos - Vec3{LookRandom().Range(kLeastSwing, kMostSwing), 0, 0};
    TweenPath(box, BezierUtil::GetPath(kBoxPathPoints, startPos, swing, giftboxSpawnPoint->Position()),
              {.speed = kBoxSpeed})
        .SetEase(Ease::InOutFlash);
}

void Board::GiftboxOpen() {
    // With 6 moves left the box gives a rainbow, with 5 the coin tip.
    if (moveLeft > kMostMovesForCoins) {
        StartRoutine(GiveRainbow(this));
    } else {
        bottomUI->ShowCoinTip();
    }
}

// Tutorial cells are left out, so that the piece a lesson points at stays as the level laid it.
// The result is null when no cookie fits.
Ref<Item> Board::GetItemCanBeChangeToBefore() {
    return DrawPiece(*this, [this](const Item& piece) {
        return GivesWay(piece) && !IsTutorialCell(*level, piece.node->Coord());
    });
}

void Board::ChangeToBeforeItem(Ref<Item> itemToChange, int typeIndex, bool isGift) {
    // Leaving here, before the ware is touched, means that a board without a fitting cookie costs
    // the player nothing.
    if (!itemToChange) return;
    // An index outside 0 to 2 names no special. The cookie is then still destroyed, but with no
    // successor set and no ware used.
    if (typeIndex >= 0 && typeIndex < std::ssize(kPreLevelItems)) {
        const PreLevelItem& kind = kPreLevelItems[typeIndex];
        const Ware& ware = BeforeItemWare(typeIndex);
        AndroidSDKManager::Instance().Use(ware.propName);
        itemToChange->SetNext(PlayRandom().Pick(kind.specials));
        // A gift leaves the player's stock alone, though its use is still reported to the host and
        // the statistics.
        if (!isGift) ware.UseOne();
        OzmiraSatisticUtil::TrackMagicUse(kind.statisticsName);
    }
    itemToChange->Destroy(false, true);
}

void Board::RandomGenerateBeforeItem(int typeIndex, int count) {
    // Each round draws afresh from the board as the last one left it. A null draw is passed over,
    // so a crowded board can end up with fewer than count.
    for (int placed = 0; placed < count; ++placed) {
        ChangeToBeforeItem(GetItemCanBeChangeToBefore(), typeIndex, true);
    }
}

}  // namespace Korvane::Vardelle
