#include <algorithm>

#include "board/board.h"
#include "engine/core/time.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kSpawnPopInSeconds = 0.8f;
constexpr float kSecondBombSeconds = 1;
constexpr float kButterflyValveSeconds = 1;

// The spring that a blast's push rides on.
constexpr float kLongestSpringStep = 0.05f;
constexpr float kSpringStiffness = 3;
constexpr float kSpringDamping = 6;
/// The spring has died down when its impulse is below this many times the step's length in seconds.
constexpr float kSpringRestFactor = 2;
/// The share of the way home that a frame covers after that, and how near is home.
constexpr float kSettleShare = 0.2f;
constexpr float kSettledDistance = 0.001f;

}  // namespace

void Item::OnCreate() {
    Object().SetLocalPosition(kRestPosition);
}

void Item::OnStart() {
    if (goSpineSprite) {
        if (showSpineAnimCreate) ShowCreation();
        return;
    }
    if (IsMonster()) return BecomeMonster();
    if (!IsMovableKind(type) || mSymbolBase || IsTimebomb()) return;

    CreateChildSprite();
    if (std::exchange(showSpawnAnim, false)) PopIn(kSpawnPopInSeconds);
}

void Item::BecomeMonster() {
    Board& board = GetBoard();
    board.HasMonster = true;
    board.Monsters.emplace_back(this);

    goSprite = Instantiate(Configure::AnimMonster, Object());
    goSprite->SetName(std::string{kPictureName});
    if (const Ref<SpriteRenderer> own = Object().Get<SpriteRenderer>()) own->SetEnabled(false);
}

void Item::Update() {
    ImpulEffect();
    if (lastDropDownTimer > 0) lastDropDownTimer -= Time::Delta();
    UpdateSecondBomb();
    UpdateButterflyValve();

    const Vec3 position = Object().LocalPosition();
    if (position.z != kRestPosition.z) Object().SetLocalPosition({position.x, position.y, kRestPosition.z});

    if (drag && !swapping) SwapDirection(GetMousePosition() - mousePosition);
}

void Item::OnDestroy() {
    // The partner would otherwise wait for the end of the swap for ever.
    if (swapping) Reset();
    if (!mBoard) return;
    for (auto* list : {&mBoard->listDestroyingItem, &mBoard->DroppingItemList, &mBoard->Monsters}) {
        std::erase(*list, Ref<Item>{this});
    }
}

void Item::UpdateSecondBomb() {
    timerSecondBomb += Time::Delta();
    if (!isSecondBomb || !IsBombBreaker() || destroying || timerSecondBomb <= kSecondBombSeconds) return;
    timerSecondBomb = 0;
    // A road has carried it under a covering, where it cannot go off and the level must not wait for it.
    if (node->HasUpperSymbol()) {
        isSecondBomb = false;
        return;
    }
    if (!dropping && !GetNextNodeContainer()) Destroy(true, false);
}

void Item::UpdateButterflyValve() {
    butterflyDestroyTime = IsButterfly() && destroying && !leaving ? butterflyDestroyTime + Time::Delta() : 0;
    if (butterflyDestroyTime > kButterflyValveSeconds) destroying = false;
}

void Item::ResetDestroying() {
    if (leaving) return;
    destroying = toBeDestroy = dontDestroyNeighbor = destroyingRainbow = rainbowDestroying = false;
    disableFilldown = disableMatch = disableSwap = disableDestroy = false;
    GetBoard().dictEffectItem.erase(this);
}

void Item::ResetDestroyingDelay(float delay) {
    CallAfter(delay, &Item::ResetDestroying);
}

void Item::SetImpuls(Vec3 value) {
    if (!dropping && m_Impuls == Vec2{}) m_Impuls = Vec2{value};
}

void Item::ImpulEffect() {
    if (dropping || swapping || (m_Impuls == Vec2{} && !onForce)) return;

    Vec2 offset{Object().LocalPosition()};
    if (m_Impuls != Vec2{}) {
        offset += StepSpring();
    } else {
        offset *= 1 - kSettleShare;
        onForce = glm::length(offset) > kSettledDistance;
        if (!onForce) offset = {};
    }
    Object().SetLocalPosition({offset, kRestPosition.z});
}

Vec2 Item::StepSpring() {
    const float delta = std::min(Time::Delta(), kLongestSpringStep);
    const Vec2 before = currentDeltaPos;
    currentDeltaPos = (before + m_Impuls * delta) * (1 - delta);
    m_Impuls = (m_Impuls * (1 - delta) - kSpringStiffness * currentDeltaPos) * (1 - kSpringDamping * delta);

    const Vec2 step = currentDeltaPos - before;
    onForce = glm::length(m_Impuls) < kSpringRestFactor * delta;
    if (onForce) m_Impuls = currentDeltaPos = {};
    return step;
}

}  // namespace Korvane::Vardelle
