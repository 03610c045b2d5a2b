// A rainbow takes every piece of one colour: it destroys them, or first turns them into its partner's kind.

#include "board/board.h"
#include "board/core/piece_choice.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "fx/audio/audio_manager.h"
#include "fx/beams/rainbow_line.h"
#include "fx/effects/particle_manager.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kRise = 0.5f;
constexpr float rainbowMoveUpTime = 0.25f;
constexpr int kRaisedSortingOrder = 99;
/// The pauses after the rise (with a special only), after the last beam and before the end.
constexpr float waitTime = 0.3f;
constexpr float rainbowDestroyDelay = 0.6f;
constexpr float rainbowDestroyDelay2 = 0.6f;

constexpr float kPlainLaunchInterval = 0.05f;
/// The pieces go together, this long after the rainbow.
constexpr float kPlainStrikeDelay = 0.1f;

constexpr float kBreakerLaunchInterval = 0.08f;
constexpr float kBreakerFireInterval = 0.09f;
constexpr float kBreakerMarkerSeconds = 3.5f;
constexpr float kBreakerTrailSeconds = 2;

/// One rainbow going off. Several may overlap, each with targets of its own.
struct Blast {
    /// With the colour booster, an ordinary piece.
    Ref<Item> rainbow;
    Ref<Item> partner;
    /// What the targets become. `None` in the plain form.
    ItemType changeTo = ItemType::None;
    bool spreadsFootcloth = false;
    Vec3 beamOrigin;
    std::vector<Ref<Item>> targets;
    /// The beams and the rainbow's glow, which go with the rainbow.
    std::vector<Ref<SceneObject>> trails;
};

Ref<SceneObject> Spawn(std::string_view path, Vec3 position, Ref<SceneObject> parent = nullptr) {
    return ParticleManager::Instance().SpawnParticle(path, position, parent);
}

bool HasPlayColor(const Item& piece) {
    return piece.IsCookie() || piece.IsBreaker() || piece.IsEgg() || piece.IsTimebomb();
}

/// No blow reaches a covered piece, so it would never lose its marks.
bool IsFreeAndOfColor(const Item& piece, int color) {
    return piece.color == color && !piece.disableDestroy && !piece.node->HasUpperSymbol();
}

std::vector<Ref<Item>> GetCanBeRainbowDestroyItems(const Board& board, const Item& partner) {
    return PiecesWhere(board, [&partner](const Item& piece) {
        const bool alike =
            (HasPlayColor(partner) && HasPlayColor(piece)) || (partner.IsCoconut() && piece.IsCoconut());
        return alike && !piece.destroying && IsFreeAndOfColor(piece, partner.color);
    });
}

/// A piece that refuses the blow is free again. One whose layer takes it recovers by itself.
void Strike(Ref<Item> piece, bool forced) {
    if (!piece) return;
    piece->Destroy(forced, true);
    if (piece && !piece->destroying) piece->ResetDestroying();
}

/// Lifts the rainbow above the board, and keeps it in its cell meanwhile.
Blast Begin(Board& board, Item& rainbow, Item& partner, ItemType changeTo) {
    board.inRainbowDestroy = true;
    rainbow.rainbowDestroying = rainbow.disableFilldown = rainbow.disableSwap = true;
    // Under a layer it outlives its blast, and would be left standing out.
    if (!rainbow.HasUpperLayer() && !rainbow.node->HasUpperSymbol()) {
        rainbow.SetChildSpriteLayer(RenderLayer::UI);
        rainbow.SetChildSpriteSortingOrder(kRaisedSortingOrder);
        TweenLocalMoveY(rainbow.Object(), kRise, rainbowMoveUpTime).SetEase(Ease::InOutSine);
    }
    return {.rainbow = rainbow,
            .partner = partner,
            .changeTo = changeTo,
            .spreadsFootcloth = rainbow.node->footcloth || partner.node->footcloth,
            .beamOrigin = rainbow.node->Object().ToWorld(Item::kRestPosition + Vec3{0, kRise, 0})};
}

void DestroyRainbow(const Blast& blast) {
    for (const Ref<SceneObject> trail : blast.trails) Destroy(trail);
    Strike(blast.rainbow, true);
}

void DestroyPartner(const Blast& blast) {
    if (blast.partner) blast.partner->Destroy(false, true);
}

void ShowEnd(const Blast& blast) {
    if (blast.rainbow) Spawn(Configure::effect_same_fly_end, blast.rainbow->Object().Position());
}

void EndWithoutTargets(Board& board, const Blast& blast) {
    ShowEnd(blast);
    DestroyRainbow(blast);
    AudioManager::Instance().PlaySound(Configure::SoundToolSameBlast);
    DestroyPartner(blast);
    board.inRainbowDestroy = false;
}

void MarkTarget(Item& target) {
    target.rainbowHitEffect = Spawn(Configure::effect_same_shouji_normal, {}, target.Object());
}

void ConvertTarget(Item& target, ItemType changeTo) {
    const Ref<SceneObject> marker = Spawn(Configure::effect_same_shouji_normal, target.Object().Position());
    Destroy(marker, kBreakerMarkerSeconds);
    target.GetBoard().dictEffectItem[target] = marker;
    if (Item::CanChangeToBreakerByRainbow(target)) target.ChangeType(changeTo, false);
}

void LaunchBeam(Blast& blast, Ref<Item> target) {
    const Ref<SceneObject> trail = Spawn(Configure::Effect_RainbowLine, blast.beamOrigin);
    blast.trails.push_back(trail);
    for (const Ref<RainbowLine> beam : trail->GetAllInChildren<RainbowLine>()) {
        beam->startPos = blast.beamOrigin;
        beam->endPos = target->Object().Position();
        beam->StartMove(0);
    }

    const Ref<Node> carpeted = blast.spreadsFootcloth ? target->node : nullptr;
    trail->Get<RainbowLine>()->OnComplete([trail, target, carpeted, changeTo = blast.changeTo] {
        if (changeTo == ItemType::None) {
            if (target) MarkTarget(*target);
        } else {
            if (target) ConvertTarget(*target, changeTo);
            Destroy(trail, kBreakerTrailSeconds);
        }
        if (carpeted) carpeted->FootclothSpread();
    });
}

/// Claims the targets and shoots at them one by one, until the last beam has had time to arrive.
/// `blast` belongs to the routine that awaits this one.
Routine ShootBeams(Blast* blast, float interval) {
    for (const Ref<Item> target : blast->targets) {
        target->destroyBySpecialItem = true;
        target->disableFilldown = target->disableDestroy = target->disableSwap = true;
    }
    if (blast->rainbow) {
        blast->trails.push_back(Spawn(Configure::effect_same_fashe, {}, blast->rainbow->Object()));
    }
    AudioManager::Instance().PlaySound(Configure::SoundRainbowTrailFly);

    PlayRandom().Shuffle(blast->targets);
    for (const Ref<Item> target : blast->targets) {
        for (float timer = Time::Delta(); timer <= interval; timer += Time::Delta()) co_await NextFrame{};
        if (target) LaunchBeam(*blast, target);
        co_await NextFrame{};
        co_await NextFrame{};
    }
    co_await WaitSeconds{rainbowDestroyDelay};
    PlayRandom().Shuffle(blast->targets);
}

void DropMarker(Board& board, Ref<Item> target) {
    if (const Ref<SceneObject>* marker = board.dictEffectItem.Find(target)) Destroy(*marker);
    board.dictEffectItem.erase(target);
}

Routine RainbowDestroyCoroutine(Board& board, Ref<Item> rainbow, Ref<Item> partner) {
    Blast blast = Begin(board, *rainbow, *partner, ItemType::None);
    blast.targets = GetCanBeRainbowDestroyItems(board, *partner);
    if (blast.targets.empty()) co_return EndWithoutTargets(board, blast);

    std::vector<Ref<Node>> heldCells;
    for (const Ref<Item> target : blast.targets) heldCells.emplace_back(target->node)->HoldForBlast();
    auto shooting = ShootBeams(&blast, kPlainLaunchInterval);
    co_await shooting;

    for (const Ref<Item> target : blast.targets) {
        board.After(kPlainStrikeDelay, [target] { Strike(target, false); });
    }
    DestroyPartner(blast);
    ShowEnd(blast);
    DestroyRainbow(blast);
    co_await WaitSeconds{rainbowDestroyDelay2};

    for (const Ref<Node> cell : heldCells) cell->inBreakerDestroying = false;
    for (const Ref<Item> target : blast.targets) {
        if (target) Destroy(target->rainbowHitEffect);
    }
    board.inRainbowDestroy = false;
}

Routine RainbowWithBreakerCoroutine(Board& board, Ref<Item> rainbow, Ref<Item> partner) {
    Blast blast = Begin(board, *rainbow, *partner, partner->type);
    co_await WaitSeconds{waitTime};

    // Its beams leave from just above the raised rainbow.
    blast.beamOrigin.y += kRise;
    blast.targets = PiecesWhere(board, [color = ColorOf(blast.changeTo)](const Item& piece) {
        return HasPlayColor(piece) && IsFreeAndOfColor(piece, color);
    });
    if (blast.targets.empty()) co_return EndWithoutTargets(board, blast);

    auto shooting = ShootBeams(&blast, kBreakerLaunchInterval);
    co_await shooting;
    DestroyRainbow(blast);
    AudioManager::Instance().PlaySound(Configure::SoundToolSameBlast);

    for (const Ref<Item> target : blast.targets) {
        DropMarker(board, target);
        if (!target) continue;
        target->SetToSecondBomb();
        Strike(target, true);
        co_await WaitSeconds{kBreakerFireInterval};
    }
    DestroyPartner(blast);
    co_await WaitSeconds{rainbowDestroyDelay2};
    board.inRainbowDestroy = false;
}

}  // namespace

void Board::RainbowDestroy(Ref<Item> rainbow, Ref<Item> swapItem) {
    if (!rainbow->rainbowDestroying) StartRoutine(RainbowDestroyCoroutine(*this, rainbow, swapItem));
}

void Board::RainbowWithBreaker(Ref<Item> rainbow, Ref<Item> swapItem) {
    if (!rainbow->rainbowDestroying) StartRoutine(RainbowWithBreakerCoroutine(*this, rainbow, swapItem));
}

void Board::RainbowWithNothing(Ref<Item> rainbow) {
    if (const Ref<Item> cookie = DrawPiece(*this, IsOpenCookie)) RainbowDestroy(rainbow, cookie);
}

}  // namespace Korvane::Vardelle
