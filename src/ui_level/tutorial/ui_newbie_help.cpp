/*
 * Runs a lesson on one swap or one booster over the darkened board. `Show` first checks that the
 * lesson can be completed, then takes the swap or the booster path depending on whether the
 * level's `helpMagic` is empty. The booster path has a second half, `NextHelpStep`, which moves
 * the light from the button to the cell. `Light` collects the lit cells and `LiftSpans` reads
 * them, so it has to run after the last `Light`. `Update` keeps testing the same condition as
 * `Show`, and `Close` takes everything down.
 */
#include "ui_level/tutorial/ui_newbie_help.h"

#include <algorithm>

#include "board/board.h"
#include "board/core/input/booster.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "pieces/layers/covering.h"
#include "shell/resources/res_mgr.h"
#include "shell/util/util.h"
#include "ui_level/boosters/ui_booster_item.h"
#include "ui_level/wares.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kDarkness = 0.8f;
// In seconds.
constexpr float kShowTime = 0.5f;
// For the first booster card, which leaves faster than a card does at the end.
constexpr float kStepTime = 0.3f;
constexpr float kCloseTime = 0.55f;
constexpr float kSwipeTime = 1;
constexpr float kBlinkTime = 0.75f;
/// A cascade may hold the taught pieces for this long before the tutorial gives up.
constexpr float kLongestBlock = 2;
// In world units: how far over the highest lit cell the card stands, and how far it moves as it fades.
constexpr float kCardClearance = 5;
constexpr float kCardTravel = 2;
/// From a card's middle to its upper edge, in world units.
constexpr float kCardReach = 3.2f;

/// The button of the booster that the tutorial teaches, if there is one of that name.
Ref<UIBoosterItem> TaughtBooster(const Board& board) {
    // `helpMagic` is compared with the ware's statistics name, so "hammer" finds the button of
    // `SingleDestroy`. An unknown name gives null, and `CanUseBooster` then refuses the lesson.
    for (const Ref<UIBoosterItem>& button : board.boosterUI->boosterItems) {
        if (BoosterWare(button->boosterType).statisticsName == board.Level().helpMagic) return button;
    }
    return nullptr;
}

bool CanUseBooster(const Board& board) {
    const Ref<UIBoosterItem> button = TaughtBooster(board);
    const Ref<Node> cell = board.GetNode(board.Level().helpMagicPoint);
    return button && !button->IsLocked() && cell && Board::TutorialTakesBooster(button->boosterType, *cell);
}

/// The swap need not make a match: the tutorial is over as soon as it begins.
bool CanMakeSwap(const Board& board) {
    const std::vector<CellCoord>& points = board.Level().helpPointsList;
    // `TeachSwap` reads points 0 and 1 unchecked and relies on this test, as it does on the one
    // for missing cells below.
    if (points.size() < 2) return false;
    const Ref<Node> first = board.GetNode(points[0]), second = board.GetNode(points[1]);
    // The steps in `i` and `j` must add up to 1. Diagonal neighbours give 2 and a cell paired with
    // itself gives 0, so both are refused.
    if (!first || !second || std::abs(first->i - second->i) + std::abs(first->j - second->j) != 1) {
        return false;
    }

    // The tests for the piece on `to` stand before the one that dereferences it, so an empty
    // target cell gives false.
    const auto canDrag = [](const Node& from, const Node& to) {
        return Board::TutorialTakesDrag(from) && to.item && to.item->Movable() && to.item->CanSwap() &&
               Board::CanSwap(*from.item, *to.item);
    };
    // One direction is enough, since the player may drag either piece onto the other.
    return canDrag(*first, *second) || canDrag(*second, *first);
}

bool CanBeCompleted(const Board& board) {
    if (board.IsTargetsComplete()) return false;
    return board.Level().helpMagic.empty() ? CanMakeSwap(board) : CanUseBooster(board);
}

}  // namespace

void UINewbieHelp::Show() {
    // Nothing has been shown yet at this point, so clearing the flag is enough and `Close` is not
    // needed.
    if (!CanBeCompleted(*board)) {
        board->inNewbieHelp = false;
        return;
    }
    Object().SetActive(true);
    TweenFade(Object().Get<Image>(), kDarkness, kShowTime);
    board->boosterUI->DeselectAllBooster();
    if (board->Level().helpMagic.empty()) {
        TeachSwap();
    } else {
        // Not null here: `CanBeCompleted` has just found this button.
        TeachBooster(*TaughtBooster(*board));
    }
}

void UINewbieHelp::Update() {
    if (!board->inNewbieHelp) return;
    // Only an unbroken block counts. After 1.5 seconds of it, a single frame in which the action
    // is possible sets the count back to 0.
    blockedSeconds = CanBeCompleted(*board) ? 0 : blockedSeconds + Time::Delta();
    if (blockedSeconds > kLongestBlock) board->EndNewbieHelp();
}

void UINewbieHelp::TeachSwap() {
    const LevelData& level = board->Level();
    Ref<Node> from = board->GetNode(level.helpPointsList[1]), to = board->GetNode(level.helpPointsList[0]);
    // Makes the hand start at the cell with the smaller `i`. If both are equal, it starts at point
    // 1.
    if (from->i > to->i) std::swap(from, to);

    float highest = from->Object().Position().y, lowest = to->Object().Position().y;
    for (const Ref<Node>& node : board->nodes) {
        // `helpScreen` is indexed by the cell's order on the board. It may be empty, and then only
        // the two swap cells are lit.
        const bool marked = !level.helpScreen.empty() && level.helpScreen[node->OrderOnBoard()] > 0;
        if (!marked && node != from && node != to) continue;
        Light(*node);
        highest = std::max(highest, node->Object().Position().y);
        lowest = std::min(lowest, node->Object().Position().y);
    }

    // Over a lit top row there is no room for the card.
    const bool fitsAbove =
        highest + kCardClearance + kCardReach < RectTransform::Of(Object()).WorldBounds().max.y;
    // With the screen's top at 10, a highest cell at 1 needs 1 + 5 + 3.2 = 9.2, so the card stands
    // at 6. A highest cell at 2 needs 10.2, and the card goes 5 below the lowest lit cell instead.
    ShowCard(fitsAbove ? highest + kCardClearance : lowest - kCardClearance);
    LiftSpans();

    // Both ends are given, because the hand keeps one orientation for the whole swipe.
    TurnHandFor({from->Object().Position(), to->Object().Position()});
    helpHand->SetPosition(from->Object().Position());
    TweenMove(helpHand, to->Object().Position(), kSwipeTime).SetLoops(Tween::kForever);
}

void UINewbieHelp::TeachBooster(UIBoosterItem& button) {
    board->boosterUI->inHelp = true;
    const Ware& booster = BoosterWare(button.boosterType);
    // The lesson needs one to use, so an empty stock is raised to 1. A larger one stays as it is.
    if (booster.Stock() < 1) booster.SetStock(1);

    spotlight.LiftButton(button.Object());
    const Vec3 buttonCentre = Util::GetUIItemPosition(button.Object());
    TurnHandFor({buttonCentre});
    helpHand->SetPosition(buttonCentre);
    // The hand blinks in place here, as there is no path to show. The tween is not stopped in
    // `NextHelpStep`, so the hand goes on blinking over the cell.
    TweenFade(helpHand->Get<Image>(), 0, kBlinkTime)
        .SetEase(Ease::InOutBack)
        .SetLoops(Tween::kForever, LoopStyle::BackAndForth);
    ShowCard(Object().Position().y);
}

void UINewbieHelp::NextHelpStep() {
    clickedMagic = true;
    HideCard(kStepTime);
    // The button goes back under the darkening before the cell is lit, which leaves one thing to
    // press.
    spotlight.PutBack();
    Node& node = *board->GetNode(board->Level().helpMagicPoint);
    Light(node);
    LiftSpans();
    TurnHandFor({node.Object().Position()});
    helpHand->SetPosition(node.Object().Position());
}

// The card, the lights and the lifted pieces are dealt with at once, but the object stays active
// until the darkness has faded. At 0.55 seconds that outlasts the card's 0.5. The board's hint
// waits for the end of the fade.
void UINewbieHelp::Close() {
    board->boosterUI->inHelp = false;
    HideCard(kShowTime);
    spotlight.PutBack();
    lightHolder->SetActive(false);
    helpHand->SetActive(false);
    TweenFade(Object().Get<Image>(), 0, kCloseTime).OnComplete(this, [this] {
        Object().SetActive(false);
        board->Hint();
    });
}

void UINewbieHelp::Light(Node& node) {
    const Ref<SceneObject> light = Instantiate("Light", cellLight, lightHolder);
    light->SetPosition(node.Object().Position());
    // `nodeSize` is in world units and the rect's size in local ones: a size of 1 under a scale of
    // 0.01 becomes 100.
    RectTransform::Of(*light).SetSize(Vec2{board->nodeSize / lightHolder->WorldScale().x});
    spotlight.LiftCell(node.Object());
    litCells.push_back(node);
}

void UINewbieHelp::LiftSpans() {
    const auto allLit = [this](const std::vector<Ref<Node>>& cells) {
        // `all_of` is true for an empty list, so without the first test a piece with no cells
        // would be lifted.
        return !cells.empty() && std::ranges::all_of(cells, [this](const Ref<Node>& cell) {
            return engine::Holds(litCells, cell);
        });
    };
    for (const TargetBearData& seahorse : board->Level().bearLayerData) {
        if (seahorse.bear && allLit(seahorse.nodes)) spotlight.LiftSpan(*seahorse.bear);
    }

    std::vector<Ref<Covering>> sails;
    for (const Ref<Node>& cell : litCells) {
        // Several lit cells can share a sail. Lifting it once per cell would add the raise to its
        // sorting order each time.
        if (cell->covering && !engine::Holds(sails, cell->covering)) sails.push_back(cell->covering);
    }
    for (const Ref<Covering>& sail : sails) {
        std::vector<Ref<Node>> under;
        // Searches the whole board and not only the lit cells, so a sail over four cells of which
        // three are lit stays down.
        std::ranges::copy_if(board->nodes, std::back_inserter(under),
                             [&sail](const Ref<Node>& cell) { return cell->covering == sail; });
        if (allLit(under)) spotlight.LiftSpan(sail->Object());
    }
}

void UINewbieHelp::TurnHandFor(std::initializer_list<Vec3> points) {
    // The fingertip is the hand's centre, and the rest of it reaches down and to the right.
    const Vec3 size = glm::abs(helpHand->LocalScale());
    // Undoes an earlier mirroring, so that each call decides afresh from the unmirrored hand.
    helpHand->SetLocalScale(size);
    const Rect screen = RectTransform::Of(Object()).WorldBounds();
    const Vec2 reach = RectTransform::Of(*helpHand).WorldBounds().Size() / 2.0f;
    Vec3 scale = size;
    for (const Vec3& point : points) {
        // With a reach of 1 and a right edge at 5, a point at 4.5 mirrors the hand. One such point
        // among several is enough.
        if (point.x + reach.x > screen.max.x) scale.x = -size.x;
        if (point.y - reach.y < screen.min.y) scale.y = -size.y;
    }
    helpHand->SetLocalScale(scale);
}

void UINewbieHelp::ShowCard(float worldY) {
    helpImage = Instantiate(ResMgr::GetInstance().LoadAssetSync(board->Level().HelpCardPath()), cardHolder);
    // Without a card the lesson goes on with the lights and the hand alone.
    if (!helpImage) return;

    // Starts 2 units above its place and sinks into it while it fades in.
    helpImage->SetPosition({cardHolder->Position().x, worldY + kCardTravel, 0});
    TweenMoveY(helpImage, worldY, kShowTime);
    CanvasGroup& group = helpImage->GetOrAdd<CanvasGroup>();
    group.alpha = 0;
    TweenFade(group, 1, kShowTime);
}

void UINewbieHelp::HideCard(float seconds) {
    // Emptying the member first makes a repeated call harmless: after `NextHelpStep` has hidden
    // the card, `Close` finds none.
    const Ref<SceneObject> card = std::exchange(helpImage, nullptr);
    if (!card) return;
    TweenMoveY(card, card->Position().y + kCardTravel, seconds);
    TweenFade(card->Get<CanvasGroup>(), 0, seconds);
    // `kShowTime` is the longest fade that is asked for here, so the card is never destroyed in
    // mid-fade.
    Destroy(card, kShowTime);
}

}  // namespace Korvane::Vardelle
