// The targets that count pieces, and the icons that fly to the target panel for them.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/board.h"
#include "board/core/piece_choice.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "fx/flights/flight.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/config/paths/numbered.h"
#include "shell/resources/resource_manager.h"
#include "ui_level/bars/ui_target.h"
#include "ui_meta/tasks/item_destroy_data.h"

namespace Korvane::Vardelle {
namespace {

// An icon first drops back from its cell and swells, then darts to its target.
constexpr Vec3 kPopOffset{0.75f, -2.25f, 0};
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.35f;
// In world units per second. With the head start taken off, an icon 6 units from the panel flies
// for 6 / 12 - 0.2 = 0.3 seconds.
constexpr float kIconSpeed = 12;
/// The pop has already carried it part of the way. From right beside the panel it lands at once.
constexpr float kHeadStartSeconds = 0.2f;
// The sideways bow at mid-flight, as a share of the distance: 0.1 * 10 puts an icon 1 unit off the
// straight line.
constexpr float kBendPerUnit = 0.1f;
constexpr Ease collectingItemFlyCurve = Ease::InOutSine;
constexpr float kShrinkDistance = 1.75f;
// Scale lost per second. From the popped 1.2 an icon needs about 0.27 seconds to vanish.
constexpr float kShrinkPerSecond = 4.5f;

// Cat falls to the default here, because cats are counted by CollectCollectable when they leave
// and not through CollectItem.
bool CountsFor(const Item& piece, const GameTarget& target) {
    using enum GameTargetType;
    switch (target.type) {
        case Cookie:
            return (piece.IsFruit() || piece.IsEgg() || piece.IsTimebomb()) && piece.color == target.color;
        case Stone: return piece.type == ItemType::Stone1Layer;
        // Layered pieces count at one given layer number only, 0 for a hard stone and 1 for
        // chocolate, so a piece with more layers left adds nothing yet.
        case HardStone: return piece.IsHardStone() && piece.layerNumber == 0;
        case MoveStaticStone: return piece.type == ItemType::MoveStaticStone1;
        case Coconut: return piece.type == ItemType::Coconut1Layer;
        case Chocolate: return piece.IsChocolate() && piece.layerNumber == 1;
        case Firefly: return piece.IsFireflyBox();
        case Bomb: return piece.IsBombBreaker();
        case Line: return piece.IsColOrRowBreaker();
        case Same: return piece.IsCookieRainbow();
        default: return false;
    }
}

/// Empty for a target that is counted with no flight.
std::string IconPath(const GameTarget& target) {
    using enum GameTargetType;
    using namespace Configure;
    switch (target.type) {
        // The two numberings start at different places: colour 3 asks for cookie sprite 2, but for
        // cat sprite 4.
        case Cookie: return Numbered(SpriteCookiePrefix, target.color - 1);
        case Cat: return Numbered(CatSpritePrefix, target.color + 1);
        case MoveStaticStone: return std::string{TargetSpriteMoveStaticStone};
        case Firefly: return std::string{FishPrefab};
        case Bomb: return std::string{TargetBombSprite};
        case Line: return std::string{TargetLinePrefab};
        case Same: return std::string{TargetSamePrefab};
        default: return {};
    }
}

bool IsExit(const LevelData& level, const Node& cell) {
    // A level that lists no exits uses its whole bottom row: with 9 rows, the cells where i is 8.
    if (level.mapExitData.empty()) return cell.i == level.row - 1;
    return Holds(level.mapExitData, cell.Coord());
}

// Gives the first target of the cat's colour, whether or not it is still open. The pointer leads
// into the level's own list, so counting through it changes the level.
GameTarget* TargetOfCat(LevelData& level, const Item& cat) {
    const auto target = std::ranges::find_if(level.gameTargetData, [&](const GameTarget& candidate) {
        return candidate.type == GameTargetType::Cat && candidate.color == cat.color;
    });
    return target == level.gameTargetData.end() ? nullptr : &*target;
}

// The cats are gathered before any is touched, so CollectCollectable can destroy them while it
// walks the result. Cats that no target asks for are left out, which is why it can use TargetOfCat
// without a null check.
std::vector<Ref<Item>> CatsOnExits(const Board& board) {
    return PiecesWhere(board, [&level = board.Level()](const Item& piece) {
        return piece.IsCollectable() && !IsInMotion(piece) && !piece.node->HasUpperSymbol() &&
               IsExit(level, *piece.node) && TargetOfCat(level, piece);
    });
}

// Both callers have already counted the piece, so this routine only brings the panel up to date.
// The target pointer is used again on landing and must stay valid for the whole flight. The piece
// is read only before the first wait.
Routine CollectItemCoroutine(Ref<Board> board, Ref<Item> item, GameTarget* wantedTarget) {
    const Ref<SceneObject> icon = ResourceManager::CreateSprite(IconPath(*wantedTarget), board->Object());
    DrawOverBars(*icon);
    icon->SetPosition(InFlightPlane(item->node->Object().Position()));
    board->listFlyingCollectableItem.push_back(icon);
    // The icon takes the piece's place, so the piece is shrunk out of sight. A firefly box stays
    // visible.
    if (!item->IsFireflyBox()) item->Object().SetLocalScale(0);

    const Vec3 end = InFlightPlane(board->targetUI->GetTargetItemPosition(*wantedTarget));
    // Measured from the cell, before the pop moves the icon. At 2.4 units or less the flight time
    // below comes to zero or less.
    const float distance = FlatDistance(icon->Position(), end);
    TweenScale(icon, kPopScale, kPopSeconds).SetEase(Ease::Linear);
    // The loop below runs until this handle goes empty. The scale tween has the same length, so
    // the swelling is over by then too.
    const Ref<Tween> pop =
        TweenLocalMove(icon, icon->LocalPosition() + kPopOffset, kPopSeconds).SetEase(Ease::InOutSine);
    while (pop) co_await NextFrame{};

    const Vec3 start = icon->Position();
    const float seconds = distance / kIconSpeed - kHeadStartSeconds;
    auto flight = OverTime(seconds, [=](float part) {
        const float progress = Eased(collectingItemFlyCurve, part);
        // The sine is 0 at both ends of the flight, so the bow bends the path without shifting its
        // start or its landing point.
        const float bow = std::sin(std::numbers::pi_v<float> * progress) * kBendPerUnit * distance;
        icon->SetPosition(Lerp(start, end, progress) + Vec3{bow, 0, 0});
        if (FlatDistance(icon->Position(), end) >= kShrinkDistance) return;
        // Shrinks by frame time and not by progress, hence the floor at 0: a long frame would
        // otherwise turn the scale negative.
        icon->SetLocalScale(std::max(icon->LocalScale().x - kShrinkPerSecond * Time::Delta(), 0.0f));
    });
    co_await flight;

    board->targetUI->UpdateTargetAmount(*wantedTarget);
    AudioManager::Instance().PlaySoundCollect();
    // The board lists the icon from its creation until here, so it must leave the list before it
    // is destroyed.
    std::erase(board->listFlyingCollectableItem, icon);
    Destroy(icon);
}

}  // namespace

// True as well for a level without targets.
bool Board::IsTargetsComplete() const {
    return std::ranges::none_of(level->gameTargetData, &GameTarget::IsOpen);
}

// Only the colour is compared with the open cookie targets; the kind of piece plays no part.
bool Board::CanBeCollect(const Item& item) const {
    return std::ranges::any_of(level->gameTargetData, [&](const GameTarget& target) {
        return target.type == GameTargetType::Cookie && target.color == item.color && target.IsOpen();
    });
}

void Board::CollectItem(Item& item) {
    GameTarget* chosen = nullptr;
    for (GameTarget& target : level->gameTargetData) {
        // There is no early exit, so the last matching target wins, and a piece counts for one
        // target at most.
        if (CountsFor(item, target)) chosen = &target;
    }
    if (!chosen) return;

    // Must be read before CountOne, so that the piece which completes a target still gets its
    // flight.
    const bool flies = chosen->IsOpen() && !IconPath(*chosen).empty();
    chosen->CountOne();
    if (flies) {
        StartRoutine(CollectItemCoroutine(this, item, chosen));
    } else {
        targetUI->UpdateTargetAmount();
    }
}

bool Board::HasCatOnExit() const {
    return !CatsOnExits(*this).empty();
}

// Returns true only if a cat really left the board. Cats that were merely freed of a layer do not
// count.
bool Board::CollectCollectable() {
    bool collected = false;
    for (const Ref<Item>& cat : CatsOnExits(*this)) {
        // A lock or oil takes the blow, and the cat leaves at a later turn.
        const bool held = cat->HasUpperLayer();
        // The layer is looked up before this blow, since the blow may remove it and the cat would
        // then seem to have been free all along.
        cat->Destroy(true, true);
        if (held) continue;

        AudioManager::Instance().PlaySound(Configure::Sound_ClearCollectable);
        ParticleManager::Instance().SpawnParticle(Configure::effect_collect, cat->Object().Position());
        GameTarget* target = TargetOfCat(*level, *cat);
        target->CountOne();
        StartRoutine(CollectItemCoroutine(this, cat, target));
        collected = true;
    }
    return collected;
}

void Board::AddItemDestroyData(const BaseItemData& itemData) {
    itemDestroyData->AddItemCount(itemData, 1);
}

void Board::SaveItemDestroyData() {
    itemDestroyData->Save();
}

}  // namespace Korvane::Vardelle
