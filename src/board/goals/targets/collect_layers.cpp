// The targets that lie in the cells: jelly and the bears under it, oil, locks and carpet.

#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/scene/scene.h"
#include "fx/audio/audio_manager.h"
#include "fx/flights/flight.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "pieces/layers/cell_layers.h"
#include "pieces/tuning/eliminate_parameters.h"
#include "shell/config/configure.h"
#include "ui_level/bars/ui_target.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kBearWakeSeconds = 0.5f;
constexpr float kBearSpeed = 15;
// Over a distance of 10 the path bows by 6.
constexpr float kBearBendPerUnit = 0.6f;
constexpr float kBearEndScale = 0.2f;

void CountForAll(const Board& board, GameTargetType type) {
    for (GameTarget& target : board.Level().gameTargetData) {
        // A level may list the same type more than once, and each such entry is counted.
        if (target.type == type) target.CountOne();
    }
    board.targetUI->UpdateTargetAmount();
}

bool IsUncovered(const TargetBearData& entry) {
    // A null cell counts as free of jelly. The jelly being collected must already be off its cell
    // when this is asked, or its bear would stay where it is until another jelly goes.
    return entry.bear && !entry.cleared &&
           std::ranges::none_of(entry.nodes, [](Ref<Node> node) { return node && node->jelly; });
}

bool LiesOnItsSide(const SceneObject& bear) {
    // Rounded to whole degrees, so 89.7 still counts as 90, while 270 does not.
    return std::round(AngleZ(bear.Rotation())) == 90;
}

// A second bear is made hidden, takes over from the sleeping one after a wait, wakes, and flies to
// its target. The target is held by a plain pointer, so the level's data must outlast the routine.
Routine CollectBearCoroutine(Ref<Board> board, Ref<SceneObject> goBear, GameTarget* wantedTarget) {
    // Place and scale are read now, as the sleeping bear is destroyed before the flight that needs
    // them.
    const Vec3 start = InFlightPlane(goBear->Position());
    const Vec3 startScale = goBear->LocalScale();
    const Ref<SceneObject> awake = Instantiate(Configure::SpineJellyBear);
    DrawOverBars(*awake);
    awake->SetPosition(start);
    awake->SetLocalScale(startScale);
    awake->SetActive(false);
    // The bear is listed before the first wait, which covers the time in which it is not yet
    // counted as a flight.
    board->collectingItemGoList.push_back(awake);
    co_await WaitSeconds{EliminateParameters::Instance().jellyBearShowAfterItemDestroyTime};

    awake->SetActive(true);
    awake->Get<Skeleton>()->Play(LiesOnItsSide(*goBear) ? "jellybear_heng" : "jellybear_shu", false);
    AudioManager::Instance().PlaySound(Configure::sound_bear_popup);
    // The sleeping bear goes after its angle has been read for the animation, and after the other
    // is visible, so there is no moment without a bear.
    Destroy(goBear);
    co_await WaitSeconds{kBearWakeSeconds};

    board->FlightStarted();
    const Vec3 end = InFlightPlane(board->targetUI->GetTargetItemPosition(*wantedTarget));
    const float distance = FlatDistance(start, end);
    const BowedLine line{start, end, kBearBendPerUnit * distance};
    auto flight = OverTime(distance / kBearSpeed, [=](float part) {
        awake->SetLocalScale(Lerp(startScale, Vec3{kBearEndScale}, part));
        awake->SetPosition(line.At(part));
    });
    co_await flight;

    // The bear counts when it lands, not when its jelly goes, so the number changes as it arrives.
    wantedTarget->CountOne();
    board->targetUI->UpdateTargetAmount();
    AudioManager::Instance().PlaySoundCollect();
    std::erase(board->collectingItemGoList, awake);
    Destroy(awake);
    // Ended last, so whoever waits for the flights finds the target already counted.
    board->FlightEnded();
}

}  // namespace

void Board::CollectOil(const Oil& oil) {
    // Oil of another type leaves the target as it is.
    if (oil.type == OilType::Oil1) CountForAll(*this, GameTargetType::Oil);
}

void Board::CollectLock(const Lock& lockScript) {
    if (lockScript.type == LockType::Lock1) CountForAll(*this, GameTargetType::Lock);
}

void Board::CollectJelly(const Jelly& jelly) {
    if (jelly.type == JellyType::Jelly1) CountForAll(*this, GameTargetType::Jelly);

    // The bears are looked at whatever the type of the jelly, so this must not depend on the count
    // above.
    GameTarget* bears = level->FindTarget(GameTargetType::Bear);
    if (!bears) return;
    for (TargetBearData& entry : level->bearLayerData) {
        if (!IsUncovered(entry)) continue;
        // Marked before the routine starts. The next jelly may go while this bear is still waking,
        // and would otherwise collect it twice.
        entry.cleared = true;
        StartRoutine(CollectBearCoroutine(this, entry.bear, bears));
    }
}

void Board::FootclothProgressInFindMatches(const std::vector<Ref<Item>>& list) {
    std::vector<Ref<Node>> cells;
    for (const Ref<Item>& piece : list) {
        if (piece && piece->node) cells.push_back(piece->node);
    }
    // Carpet spreads from carpet: a match of three with one carpeted cell lays the other two, and
    // a match with none lays nothing.
    if (std::ranges::none_of(cells, [](Ref<Node> cell) { return cell->footcloth != nullptr; })) return;
    for (const Ref<Node>& cell : cells) {
        if (!cell->footcloth) cell->LayFootcloth();
    }
}

}  // namespace Korvane::Vardelle
