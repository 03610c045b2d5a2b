// Turns the pointer and the back key into the player's actions. The swap itself belongs to the piece.

#include <cmath>

#include "board/board.h"
#include "board/core/input/booster.h"
#include "board/core/piece_choice.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer/hit_test.h"
#include "fx/audio/audio_manager.h"
#include "host/android_sdk_manager.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/dev/cheat_keys.h"
#include "shell/player/game_data_manager.h"
#include "ui_level/bars/ui_tip_word.h"
#include "ui_level/dialogs/ui_pause.h"
#include "ui_level/tutorial/ui_newbie_help.h"

namespace Korvane::Vardelle {
namespace {

/// A press this soon after the last is a double click, on whichever piece it falls.
constexpr float clickInterval = 0.39f;

constexpr TweenPunchStruct itemShakePosition{.duration = 0.6f, .vibrato = 12, .strength = 0.12f};

constexpr float kTestWordSeconds = 3.5f;

/// It can be moved by hand and nothing else is happening to it.
bool IsFree(const Item& item) {
    // A piece that falls or is being destroyed would otherwise be picked up in the middle of that.
    return item.Movable() && !item.movableOil && !item.dropping && !item.destroying;
}

bool TakesColorBooster(const Item& item) {
    return item.IsFruit() || item.IsTimebomb();
}

// The node must hold a piece; both callers have checked that. The answers have to agree with what
// the booster routines do, or a booster would be spent on a piece that it can't affect.
bool TakesBooster(BoosterType booster, const Node& node) {
    const Item& item = *node.item;
    const bool takesBlows = item.Destroyable() || item.IsFireflyBox() || item.IsFactory();
    switch (booster) {
        case BoosterType::SingleDestroy:
            // The hammer passes through a collectable to the jelly, so without jelly there is
            // nothing to hit.
            if (item.IsCollectable()) return node.jelly != nullptr;
            return takesBlows || item.IsCookieRainbow() || item.IsMonster();
        case BoosterType::BombDestroy:
            // The condition covers both tests before the question mark: a collectable, or a piece
            // already being destroyed, counts only for the jelly under it, and any other piece
            // must take blows itself.
            return item.IsCollectable() || item.destroying ? node.jelly != nullptr : takesBlows;
        case BoosterType::SameDestroy: return TakesColorBooster(item);
        case BoosterType::None: break;
    }
    return false;
}

void ShakeItemPosition(Item& item) {
    // The flag keeps a second press from starting another shake on top of the running one; the
    // tween clears it on completion.
    if (item.inShakeScale) return;
    item.inShakeScale = true;
    // The names bind by position, so they must follow the order of the struct's members.
    // `randomness` isn't set in `itemShakePosition` and keeps the struct's default.
    const auto [duration, vibrato, randomness, strength] = itemShakePosition;
    TweenShakePosition(item.Object(), duration, {strength, vibrato, randomness}).OnComplete(&item, [&item] {
        item.inShakeScale = false;
    });
}

/// A dialog or a mask lies over the board. Where the mouse happens to rest has no say in this.
bool IsCovered(const Board& board) {
    // The point tested is the board's own position on the screen, not the pointer.
    return InterfaceAt(Camera::Main()->WorldToScreen(board.Object().Position())) != nullptr;
}

}  // namespace

Ref<Node> Board::GetNodeByMousePoint() const {
    const Vec3 pointer = Camera::Main()->ScreenToWorld(Input().PointerPosition());
    for (const Ref<Node>& node : nodes) {
        const Vec3 offset = node->Object().Position() - pointer;
        // The comparison is strict and reaches half a cell from the centre: with a `nodeSize` of
        // 1, a cell at x = 3 takes pointers between 2.5 and 3.5. A pointer exactly on a border, or
        // off the board, matches no cell and gives null.
        if (std::abs(offset.x) < nodeSize / 2 && std::abs(offset.y) < nodeSize / 2) return node;
    }
    return nullptr;
}

void Board::InputProcess() {
    if (inBigCross || moveLeft <= 0 || state != GameState::WaitUserSwap) return;

    // This stands before the test for completed targets, so the pause dialog can still be opened
    // once they are met.
    if (Input().KeyPressed(Key::Back) && !inNewbieHelp && !pauseUI->isShow && !IsCovered(*this)) {
        AudioManager::Instance().PlaySoundButtonClick();
        pauseUI->Show();
    }

    if (!Input().PointerPressed() || IsTargetsComplete()) return;
    const Ref<Node> node = GetNodeByMousePoint();
    // After this line the node is known to hold a piece. `OnPress` and `OnTutorialPress`
    // dereference it without testing again.
    if (!node || !node->item || node->item->disableSwap) return;

    // The tutorial's overlay covers the whole screen, so its presses skip the interface test.
    if (inNewbieHelp) {
        // Until the help is shown, a press during the tutorial is dropped and doesn't fall through
        // to normal play.
        if (newbieHelpShown) OnTutorialPress(*node);
    } else if (!IsPointerOverInterface()) {
        OnPress(*node);
    }
}

void Board::EndNewbieHelp() {
    inNewbieHelp = false;
    newbieHelpUI->Close();
}

bool Board::TutorialTakesDrag(const Node& node) {
    return node.item && IsFree(*node.item) && node.item->CanSwap();
}

bool Board::TutorialTakesBooster(BoosterType booster, const Node& node) {
    // Unlike `OnPress`, this can be asked about any node, so the empty cell is ruled out before
    // `TakesBooster` dereferences the piece.
    if (!node.item || node.item->disableSwap || node.HasUpperSymbol()) return false;
    const Item& item = *node.item;
    return !IsInMotion(item) && TakesBooster(booster, node);
}

void Board::OnTutorialPress(Node& node) {
    const CellCoord cell = node.Coord();
    const bool boosterCell = cell == level->helpMagicPoint || node.item->IsFireflyBox();
    // The booster counts if its button was pressed in the tutorial and the cell is the one the
    // level names, or holds a firefly box. When this fails the press may still begin a drag,
    // provided the cell is in the level's list.
    if (newbieHelpUI->clickedMagic && boosterCell && TutorialTakesBooster(boosterUI->boosterType, node)) {
        // The help is closed before the booster starts. A drag, in the other branch, leaves it
        // open.
        EndNewbieHelp();
        StartBooster(node);
    } else if (Holds(level->helpPointsList, cell) && TutorialTakesDrag(node)) {
        StartDrag(*node.item);
    }
}

void Board::OnPress(Node& node) {
    Item& item = *node.item;
    const BoosterType booster = boosterUI->boosterType;
    // With a booster selected, a press is dropped while pieces are being destroyed, and it isn't
    // recorded as a click either. Test mode lifts this.
    if (booster != BoosterType::None && DestroyingItem() > 0 && !GameDataManager::Instance().TestMode) return;

    const double now = Time::Now();
    // The new time is stored as the old one is read, so a press is measured against the one just
    // before it. Presses at 10.0, 10.3 and 10.6 make the second and the third double clicks, as
    // both gaps are 0.3.
    const bool doubleClick = now - std::exchange(clickTime, now) < clickInterval;

    if (booster != BoosterType::None) {
        // An unsuitable piece leaves the booster selected, so the player can choose another cell.
        if (!TakesBooster(booster, node)) return;
        StopHintAnimation();
        // `OnMagicSame` doesn't report its own use, while the other two routines do; reporting
        // those here would count them twice.
        if (booster == BoosterType::SameDestroy) AndroidSDKManager::Instance().Use(Configure::PROP_SAME);
        StartBooster(node);
    } else if (doubleClick) {
        if (IsFree(item)) item.OnClick();
    } else if (!item.Movable()) {
        AudioManager::Instance().PlaySoundNoSwap();
        ShakeItemPosition(item);
    } else {
        // The flash comes before the tests, so a busy piece still answers the press.
        item.Flash();
        if (!IsFree(item) || item.swapping) return;
        // Such a piece is already claimed by another process and must not be dragged away from it.
        // The test applies to dragging and not to pieces that act on a single click.
        const bool spokenFor =
            item.prepareToMove || item.rainbowDestroying || Holds(roadMoveItemList, node.item);
        if (item.CanSingleClick()) {
            item.OnClick();
        } else if (item.CanSwap() && !spokenFor) {
            StartDrag(item);
        }
    }
}

void Board::StartDrag(Item& item) {
    previourClickItem = item;
    item.drag = true;
    item.mousePosition = Item::GetMousePosition();
}

void Board::StartBooster(Node& node) {
    // The selection isn't cleared here; the routine does that in `Finish`, after its blow.
    switch (boosterUI->boosterType) {
        case BoosterType::SingleDestroy: StartRoutine(OnMagicHammer(node)); break;
        case BoosterType::BombDestroy: StartRoutine(OnMagicBomb(node)); break;
        case BoosterType::SameDestroy: StartRoutine(OnMagicSame(node.item)); break;
        case BoosterType::None: break;
    }
}

void Board::TestCode() {
    if (!CheatKeysWork()) return;

    if (Input().KeyPressed(Key{'0'})) tipWordUI->ShowWordEffect(Configure::effect_amazing, kTestWordSeconds);
    if (Input().KeyPressed(Key::Space)) OnMagicChargeComplete();

    if (!Input().PointerPressed() || !Input().ControlHeld()) return;
    const Ref<Node> node = GetNodeByMousePoint();
    if (!node || !node->item || !TakesColorBooster(*node->item)) return;
    StopHintAnimation();
    AndroidSDKManager::Instance().Use(Configure::PROP_SAME);
    // The shortcut needs no selected booster, but the routine still ends in `Finish`, which
    // deselects and calls `UseOne` as in normal play.
    StartRoutine(OnMagicSame(node->item));
}

}  // namespace Korvane::Vardelle
