/*
 * Plays a level through screen positions and judges the state of its board. `EnterLevel` loads the
 * level and its scene, after which the gestures turn cells into pointer presses, spaced by the
 * shared `lastPressTime`. `FindUnrest` names the first thing that still moves or holds the board,
 * and `WaitForRest` steps until that has been nothing for long enough. `FindUnsoundness` is meant
 * for a board at rest, since pieces in motion would show up as flaws.
 */
#include "headless/game/level_play.h"

#include <algorithm>

#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer/hit_test.h"
#include "level/cells/node.h"
#include "level/loader/level_loader.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"

namespace Korvane::Vardelle {
namespace {

constexpr double kDoubleClickSeconds = 0.4;
constexpr float kOffCentre = 0.02f;

bool IsBusy(const Ref<Node>& node) {
    const Item* item = node->item.Get();
    return item && (item->swapping || item->destroying || item->isSecondBomb || item->inProducing);
}

// Ownership is checked first, so a piece that points to another cell is reported as that and not
// as off its centre. Only the first flaw is returned.
std::optional<std::string_view> FindFlaw(const Node& node, const Item& item) {
    if (item.node.Get() != &node) return "belongs to another cell";
    if (!node.CanStoreItem()) return "stands in a hole";
    // `Vec2` drops the depth, so a piece drawn in front of its cell is not off centre for that.
    const float offset = glm::distance(Vec2{item.Object().Position()}, Vec2{node.Object().Position()});
    if (offset > kOffCentre) return "is off its centre";

    const std::pair<bool, std::string_view> marks[] = {
        {item.disableFilldown, "is still marked disableFilldown"},
        {item.disableMatch, "is still marked disableMatch"},
        {item.disableSwap, "is still marked disableSwap"},
        {item.disableDestroy, "is still marked disableDestroy"},
        {item.toBeDestroy, "is still marked toBeDestroy"},
        {item.destroyingRainbow, "is still marked destroyingRainbow"},
        {item.rainbowDestroying, "is still marked rainbowDestroying"},
        {item.prepareToMove, "is still marked prepareToMove"},
    };
    for (const auto& [set, flaw] : marks) {
        if (set) return flaw;
    }
    return std::nullopt;
}

}  // namespace

bool LevelPlay::EnterLevel(int number, std::optional<LevelText> text) {
    LevelLoader& loader = LevelLoader::Instance();
    if (text) loader.SetLevelText(number, *text);
    // The scene is loaded only after the level has been accepted; a refusal leaves the current
    // scene running.
    if (!loader.LoadLevel(number)) return false;
    LoadScene(Configure::LevelPlay);
    Step();
    return true;
}

bool LevelPlay::HasOpened() {
    const Board& board = GetBoard();
    // One cell stands for the whole board: the first of the middle row, which is row 4 of 9. A
    // tutorial counts as open even when its overlay covers that cell.
    const bool open = board.inNewbieHelp || !InterfaceAt(ScreenPositionOf({board.RowCount / 2, 0}));
    return GameFlowController::CurrentFlowState() > FlowState::Readying && open;
}

Board& LevelPlay::GetBoard() {
    return *Board::Instance();
}

Node& LevelPlay::NodeAt(CellCoord cell) {
    return *GetBoard().GetNode(cell);
}

Vec2 LevelPlay::ScreenPositionOf(CellCoord cell) {
    return Camera::Main()->WorldToScreen(NodeAt(cell).Object().Position());
}

void LevelPlay::WaitOutDoubleClick() {
    // After a press at 10.0 s, a gesture asked for at 10.1 s waits until 10.4 s. The limit of
    // twice the pause is never what ends a regular wait.
    RunUntil([this] { return Time::Now() >= lastPressTime + kDoubleClickSeconds; }, kDoubleClickSeconds * 2);
    lastPressTime = Time::Now();
}

void LevelPlay::Swipe(CellCoord from, CellCoord to) {
    WaitOutDoubleClick();
    Drag(ScreenPositionOf(from), ScreenPositionOf(to), 2);
}

void LevelPlay::TapCell(CellCoord cell) {
    WaitOutDoubleClick();
    Tap(ScreenPositionOf(cell));
}

void LevelPlay::DoubleTapCell(CellCoord cell) {
    TapCell(cell);
    // The first tap may have taken frames, so the time is noted again; the next gesture then keeps
    // its distance from the second press.
    lastPressTime = Time::Now();
    Tap(ScreenPositionOf(cell));
}

std::optional<std::string_view> LevelPlay::FindUnrest() {
    Board& board = GetBoard();
    // The flow state comes first because the later checks would find a board that is not yet in
    // play to be at rest.
    if (GameFlowController::CurrentFlowState() <= FlowState::Readying) return "the level has not begun";
    if (board.state == GameState::NoMatchesRegenerate) return "it is being shuffled";
    if (board.inBigCross || board.inButterflyCombineDestroy || board.inRainbowDestroy) return "a combo runs";
    if (board.inTwoRainbowDestroyCoroutine || board.inCakeDestroyCoroutine || board.inCakeDestroying) {
        return "a wave runs";
    }
    if (board.FlyingItem() > 0) return "something flies";
    if (board.DestroyingItem() > 0) return "a piece is dying";
    if (!board.roadMoveItemList.empty()) return "a road moves";
    if (UIManager::Instance().ExistPanel(UIType::RaycastMask)) return "a booster runs";
    if (std::ranges::any_of(board.nodes, &Node::inBreakerDestroying)) return "a blast holds a cell";
    if (std::ranges::any_of(board.nodes, IsBusy)) return "a piece is busy";
    // The broadest check stands last, so that a more telling reason is given where there is one.
    if (!board.IsCalm()) return "pieces fall, can fall or wait in a group";
    return std::nullopt;
}

bool LevelPlay::WaitForRest(double seconds) {
    int framesAtRest = 0;
    // A single check that finds unrest sets the count back to 0, so with `kFramesAtRest` at 20 it
    // takes 21 restful checks in a row.
    return RunUntil([&] { return (framesAtRest = IsAtRest() ? framesAtRest + 1 : 0) > kFramesAtRest; },
                    seconds);
}

std::optional<std::string> LevelPlay::FindUnsoundness() {
    for (const Ref<Node>& node : GetBoard().nodes) {
        if (!node->item) continue;
        if (const auto flaw = FindFlaw(*node, *node->item)) {
            return fmt::format("the {} at ({}, {}) {}", ToString(node->item->type), node->i, node->j, *flaw);
        }
    }
    // The first pass sees only pieces that a cell holds. This one starts from the pieces and finds
    // those left over, such as the second of two that claim the same cell.
    for (const Ref<Item>& item : FindComponents<Item>()) {
        if (!item->node || item->node->item != item) {
            return fmt::format("a {} has no cell", ToString(item->type));
        }
    }
    return std::nullopt;
}

}  // namespace Korvane::Vardelle
