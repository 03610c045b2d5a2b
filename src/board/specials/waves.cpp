// The circle that grows across the board and hits each cell once: from two rainbows, or a finished block.

#include "board/board.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/image.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "fx/flights/flight.h"
#include "level/cells/game_util.h"
#include "level/cells/node.h"
#include "pieces/blocks/block_symbol_base.h"
#include "pieces/item.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

/// In world units a second.
constexpr float kWaveSpeed = 8;
/// A wave reaches the further, the further it starts from where the middle of a full board would be.
constexpr CellCoord kReachOrigin{4, 4};
constexpr float kLeastReach = 5;
constexpr float kReachPerDistance = 1.5f;
/// From a wave's end until the board goes on.
constexpr float kAfterWaveSeconds = 0.1f;

constexpr float kDimAlpha = 0.55f;
constexpr float kDimFadeSeconds = 0.15f;
constexpr float kUndimFadeSeconds = 1.5f;
constexpr float kTwoRainbowShowSeconds = 3.05f;
/// Between the end of that show and its wave.
constexpr float kTwoRainbowPauseSeconds = 0.25f;

constexpr float kCakeFuseSeconds = 1;
constexpr float kFiveLayerBombFuseSeconds = 0.75f;

struct Shockwave {
    Vec3 start;
    /// It carpets the cell of every piece that it hits.
    bool footcloth = false;
    /// It passes over the pieces that a group or another blast has claimed.
    bool skipUndestroyable = false;
};

float ReachOf(const Board& board, const Shockwave& wave) {
    const Vec3 origin = board.Object().ToWorld(GameUtil::GetNodeLocalPosition(board.Level(), kReachOrigin));
    return FlatDistance(wave.start, origin) * kReachPerDistance + kLeastReach;
}

/// Says whether the wave, at this radius, has reached a piece in the cell. It hits that cell no more.
bool TryHit(const Shockwave& wave, float radius, Node& cell) {
    const Ref<Item> piece = cell.item;
    if (!piece || (wave.skipUndestroyable && piece->disableDestroy)) return false;
    if (FlatDistance(piece->Object().Position(), wave.start) >= radius) return false;
    if (!piece->node || !piece->node->item) return true;

    if (wave.footcloth) piece->node->FootclothSpread();
    if (piece->Movable()) {
        // A clip that the blow cuts short would leave the picture where it stood.
        if (const Ref<SceneObject> picture = piece->Object().Child(0)) picture->SetLocalPosition({});
        piece->SetToSecondBomb();
    }
    piece->Destroy(false, false);
    return true;
}

Routine RunWave(Board& board, Shockwave wave) {
    const float reach = ReachOf(board, wave);
    Log::Info("Redius: {}", reach);

    std::vector<Ref<Node>> spared = board.GetNodes();
    for (float radius = 0; radius < reach;) {
        radius += kWaveSpeed * Time::Delta();
        std::erase_if(spared, [&](Ref<Node> cell) { return TryHit(wave, radius, *cell); });
        co_await NextFrame{};
    }
    co_await WaitSeconds{kAfterWaveSeconds};
}

void Dim(SceneObject& canvasFX) {
    canvasFX.SetActive(true);
    const Ref<Image> panel = canvasFX.Find<Image>("Panel");
    if (!panel) return;
    panel->Object().SetActive(true);
    panel->color = kClear;
    TweenFade(panel, kDimAlpha, kDimFadeSeconds).SetEase(Ease::OutSine);
}

/// The board shows at once; the panel fades out behind it.
void Undim(SceneObject& canvasFX) {
    if (const Ref<Image> panel = canvasFX.Find<Image>("Panel")) {
        TweenFade(panel, 0, kUndimFadeSeconds).SetEase(Ease::InOutSine).OnComplete(panel, [panel] {
            panel->Object().SetActive(false);
        });
    }
    canvasFX.SetActive(false);
}

/// Nothing of them may show while they leave.
void HidePicture(const Item& rainbow) {
    if (const Ref<SpriteRenderer> own = rainbow.Object().Get<SpriteRenderer>()) own->sprite = nullptr;
}

void ShowTwoRainbows(const Item& first, const Item& second) {
    AudioManager::Instance().PlaySoundToolSameSame();
    const Vec3 middle = Lerp(first.Object().Position(), second.Object().Position(), 0.5f);
    const Ref<SceneObject> effect =
        ParticleManager::Instance().SpawnParticle(Configure::effect_same_tow, middle);
    if (effect && first.node->j == second.node->j) effect->SetLocalRotation(RotationZ(90));
}

Routine TwoRainbowDestroyCoroutine(Board& board, Ref<Item> first, Ref<Item> second) {
    const Shockwave wave{.start = first->Object().Position(),
                         .footcloth = first->node->footcloth || second->node->footcloth};
    board.inTwoRainbowDestroyCoroutine = board.inRainbowDestroy = true;
    Dim(*board.canvasFX);
    ShowTwoRainbows(*first, *second);
    for (const Ref<Item>& rainbow : {first, second}) {
        HidePicture(*rainbow);
        rainbow->Destroy(true, true);
    }
    co_await WaitSeconds{kTwoRainbowShowSeconds};

    Undim(*board.canvasFX);
    co_await WaitSeconds{kTwoRainbowPauseSeconds};

    AudioManager::Instance().PlaySound(Configure::SoundToolBigBomb);
    auto sweep = RunWave(board, wave);
    co_await sweep;
    board.inTwoRainbowDestroyCoroutine = board.inRainbowDestroy = false;
}

/// With `haltsBoard` nothing falls until it is over; without, the board refills behind the wave.
Routine BlockDestroyCoroutine(Board& board, Shockwave wave, float fuseSeconds, bool haltsBoard) {
    board.inCakeDestroying = board.inRainbowDestroy = true;
    if (haltsBoard) board.inCakeDestroyCoroutine = true;
    co_await WaitSeconds{fuseSeconds};

    AudioManager::Instance().PlaySoundToolSameSame();
    ParticleManager::Instance().SpawnParticle(Configure::effect_box_bomb, wave.start);
    AudioManager::Instance().PlaySound(Configure::SoundToolBomb);
    auto sweep = RunWave(board, wave);
    co_await sweep;

    if (haltsBoard) board.inCakeDestroyCoroutine = false;
    board.inCakeDestroying = board.inRainbowDestroy = false;
}

}  // namespace

void Board::TwoRainbowDestroy(Ref<Item> item, Ref<Item> item2) {
    StartRoutine(TwoRainbowDestroyCoroutine(*this, item, item2));
}

void Board::CakeDestroy(Ref<CakeSymbol> cakeSymbol) {
    const Shockwave wave{.start = cakeSymbol->Center(), .skipUndestroyable = true};
    StartRoutine(BlockDestroyCoroutine(*this, wave, kCakeFuseSeconds, true));
}

void Board::FiveLayerBombDestroy(Ref<FiveLayerBombSymbol> cakeSymbol) {
    StartRoutine(
        BlockDestroyCoroutine(*this, {.start = cakeSymbol->Center()}, kFiveLayerBombFuseSeconds, false));
}

}  // namespace Korvane::Vardelle
