// What the three boosters do to the board.

#include "board/board.h"
#include "board/core/input/booster.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/scene/scene.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "host/android_sdk_manager.h"
#include "host/statistics.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/init_script.h"
#include "ui_level/wares.h"
#include "ui_meta/tasks/item_destroy_data.h"

namespace Korvane::Vardelle {
namespace {

// The ids under which the tasks count the boosters' uses.
constexpr int kHammerTallyId = 10001;
constexpr int kBombTallyId = 10002;

constexpr float kHammerSwing = 0.65f;
constexpr float kHammerLinger = 0.5f;
constexpr float kHammerShake = 0.3f;
constexpr float kHammerEffectSeconds = 5;
constexpr float kBombFlight = 1;
constexpr float kBombLinger = 1;
constexpr float kMaskAfterBlow = 0.5f;

// Used by the hammer and the bomb. The routine for `SameDestroy` doesn't call it; its use is
// reported by the code that starts it.
void ReportUse(int tallyId, std::string_view statisticsName, std::string_view propName) {
    InitScript::ItemDestroyCountPlusOne(ItemDestroyData::GetKey(tallyId, 0));
    OzmiraSatisticUtil::TrackMagicUse(statisticsName);
    AndroidSDKManager::Instance().Use(propName);
}

// Puts up the mask that `Finish` takes down again, so a routine that calls this must also reach
// `Finish`, or the mask stays.
void Begin(std::string_view sound) {
    AudioManager::Instance().PlaySound(sound);
    UIManager::Instance().ShowPanel(UIType::RaycastMask);
}

/// Takes the booster from the stock, and lifts the mask once its blow has been seen.
Routine Finish(Board& board, BoosterType type) {
    // This sets the selection back to `None`, which is why the type is passed in as a parameter
    // and not read from `boosterUI` afterwards. Selection and stock are settled before the wait,
    // while the mask is still up.
    board.boosterUI->BoostUsed();
    BoosterWare(type).UseOne();

    co_await WaitSeconds{kMaskAfterBlow};
    UIManager::Instance().HidePanel(UIType::RaycastMask, true);
}

void Hammer(Board& board, Node& node) {
    const Ref<Item> item = node.item;
    // A piece that is already tweening isn't shaken, so two tweens don't work on it at once.
    if (item && !IsTweening(item->Object())) TweenShakeScale(item->Object(), kHammerShake, {});

    // The order of the branches decides which rule wins. An empty cell and a collectable come
    // first: the blow goes to the cell's jelly and the piece itself is left alone.
    if (!item || item->IsCollectable()) {
        node.HitJelly();
    } else if (item->IsMonster()) {
        item->Destroy(true, true);
    } else if (item->IsFactory() || item->IsFireflyBox()) {
        item->OnHit();
    } else if (item->IsCookieRainbow() && !item->HasUpperLayer()) {
        // A rainbow that still has an upper layer doesn't get here; it falls to the last branch
        // and is struck like an ordinary piece.
        board.RainbowWithNothing(item);
    } else {
        item->Destroy(false, true);
    }
}

}  // namespace

Routine Board::OnMagicHammer(Ref<Node> node) {
    // The position is read before the wait and used again after it, so the animation and the
    // particles appear at the same spot.
    const Vec3 position = node->Object().Position();
    ReportUse(kHammerTallyId, "hammer", Configure::PROP_HAMMER);
    Begin(Configure::SoundMagicHammer);
    const Ref<SceneObject> hammer = InstantiateAt(Configure::AnimMagicHammer, position);
    co_await WaitSeconds{kHammerSwing};

    // With a swing of 0.65 and a linger of 0.5, the hammer goes about 1.15 seconds after the
    // start. The mask follows at about the same time, because `Finish` waits 0.5 seconds too.
    Destroy(hammer, kHammerLinger);
    ParticleManager::Instance().SpawnParticle(Configure::effect_chuizi_daji, position, nullptr,
                                              kHammerEffectSeconds);
    // `SpendMove` raises the same flag for a swap; here it is raised directly, just before the
    // blow.
    canRoadMove = true;
    // The piece is looked up now, after the swing, so the blow meets whatever the cell holds at
    // this moment and not what it held at the press.
    Hammer(*this, *node);

    auto finish = Finish(*this, BoosterType::SingleDestroy);
    co_await finish;
}

Routine Board::OnMagicBomb(Ref<Node> node) {
    const Vec3 position = node->Object().Position();
    ReportUse(kBombTallyId, "bomb", Configure::PROP_BOMB);
    Begin(Configure::SoundMagicBombFly);
    const Ref<SceneObject> cross = InstantiateAt(Configure::AnimMagicBomb, position);
    co_await WaitSeconds{kBombFlight};

    Destroy(cross, kBombLinger);
    ParticleManager::Instance().SpawnParticle(Configure::effect_bomb_explode9, position);
    // The cell is looked at after the flight and may have become empty by then, in which case the
    // node takes the blast itself.
    if (node->item) {
        AudioManager::Instance().PlaySound(Configure::SoundToolBomb);
        node->item->BombDestory(1);
    } else {
        node->BombDestory(1);
    }

    auto finish = Finish(*this, BoosterType::BombDestroy);
    co_await finish;
}

// There is no flight to wait for: the rainbow effect starts at once, and the only delay is the one
// in `Finish`.
Routine Board::OnMagicSame(Ref<Item> item) {
    Begin(Configure::SoundMagicSame);
    RainbowWithNothing(item);

    auto finish = Finish(*this, BoosterType::SameDestroy);
    co_await finish;
}

}  // namespace Korvane::Vardelle
