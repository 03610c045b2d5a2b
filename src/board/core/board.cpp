// The board's life in its scene, and its counters.

#include "board/board.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "fx/skeletons/spine_manager.h"
#include "fx/skeletons/sprite_spine_manager.h"
#include "level/loader/level_loader.h"
#include "shell/events/messenger.h"

namespace Korvane::Vardelle {
namespace {

// Drops the dead handles from the caller's own list, so a loop over that list must not count it on
// the way.
int CountLive(std::vector<Ref<Item>>& items) {
    std::erase(items, nullptr);
    return static_cast<int>(items.size());
}

}  // namespace

Ref<Board> Board::Instance() {
    return FindComponent<Board>();
}

void Board::OnCreate() {
    level = LevelLoader::Instance().Share();
    if (canvasFX) canvasFX->SetActive(false);
}

void Board::OnDestroy() {
    SpineManager::Clear();
    SpriteSpineManager::Clear();
}

void Board::SetMoveLeft(int value) {
    moveLeft = value;
    Messenger::Broadcast(MessageEvents::UI_Refresh);
}

void Board::SetTimeLeft(int value) {
    timeLeft = value;
    Messenger::Broadcast(MessageEvents::UI_Refresh);
}

void Board::SetStar(int value) {
    // The old value is tested, not the new: 2 can still fall to 1, but 3 ignores a later 0.
    if (star < kMostStars) star = value;
}

void Board::FlightStarted() {
    ++flyingItem;
    // Restarted by each flight, so that the time an older one has taken does not count against the
    // newest.
    flyingItemResetTimer = 0;
}

void Board::FlightEnded() {
    // A landing after the count has been cleared must not make it -1, or the next flight would
    // count as 0.
    flyingItem = std::max(flyingItem - 1, 0);
}

int Board::DestroyingItem() {
    return CountLive(listDestroyingItem);
}

int Board::DroppingItem() {
    return CountLive(DroppingItemList);
}

void Board::AddBusyingFlyObject(Ref<SceneObject> object) {
    std::erase(busyingFlyObjects, nullptr);
    busyingFlyObjects.push_back(object);
}

void Board::RemoveBuysingFlyObject(Ref<SceneObject> object) {
    // Takes out one entry: an object added twice keeps the board busy until its second removal.
    const auto listed = std::ranges::find(busyingFlyObjects, object);
    if (listed != busyingFlyObjects.end()) busyingFlyObjects.erase(listed);
}

bool Board::IsBusying() const {
    return std::ranges::any_of(busyingFlyObjects, [](Ref<SceneObject> object) { return object != nullptr; });
}

void Board::Abandon() {
    abandoned = true;
    stopTimer = true;
    StopAllRoutines();
    // A start that is still scheduled would otherwise begin the level after the player has left.
    CancelCalls(&Board::StartGame);
    CancelCalls(&Board::StartNewbieHelp);
}

}  // namespace Korvane::Vardelle
