#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "board/core/booster_type.h"
#include "board/core/flow/game_state.h"
#include "board/core/matching/matched_itmes.h"
#include "board/core/tween_punch_struct.h"
#include "engine/anim/shared.h"
#include "engine/core/ordered_map.h"
#include "level/model/cell_coord.h"
#include "pieces/item_type.h"
#include "shell/prelude.h"

namespace engine {
class Image;
class Sprite;
struct Clip;
}  // namespace engine

namespace Korvane::Vardelle {

class Booster;
class CakeSymbol;
class EliminateManager;
class FiveLayerBombSymbol;
class Item;
class ItemDestroyData;
class Jelly;
class Lock;
class Node;
class Oil;
class UIBottom;
class UIFailed;
class UINewbieHelp;
class UIOutOfMove;
class UIPause;
class UIPopupTarget;
class UITarget;
class UITipWord;
class UITop;
class UIWin;
struct BaseItemData;
struct LevelData;

/// The blast that a butterfly's jellyfish brings to the cell where it lands.
enum class ButterflyCargo { Nothing, Bomb, ColumnBreaker, RowBreaker };

/// The board of one level: its cells, its counters and the rules that act on them. It lives as long as the
/// level scene, and `GameFlowController` drives it.
///
/// Each section below names the source file that holds its bodies. Cells, pieces and effects share the
/// board's state openly: a guard flag is a plain field that its owner sets and clears, and `LateUpdate`
/// releases those that an interrupted owner left behind.
class Board final : public Component {
public:
    using MatchedType = Vardelle::MatchedType;
    using MatchedItmes = Vardelle::MatchedItmes;

    /// The scene's board, or an empty handle outside a level.
    static Ref<Board> Instance();

    // ---- Set by the scene ----

    Ref<UITop> topUI;
    Ref<UITarget> targetUI;
    Ref<UIBottom> bottomUI;
    Ref<UITipWord> tipWordUI;
    Ref<UIFailed> failedUI;
    Ref<UIWin> winUI;
    Ref<UIPause> pauseUI;
    Ref<UIOutOfMove> outofmoveUI;
    Ref<UIPopupTarget> popupTargetUI;
    Ref<UINewbieHelp> newbieHelpUI;
    Ref<Booster> boosterUI;

    /// The dimming layer of the waves, with its child "Panel". Hidden until one runs.
    Ref<SceneObject> canvasFX;
    Ref<SceneObject> giftboxSpawnPoint;
    Ref<SceneObject> fishbowlTargetPos;

    /// The background, and its picture for each chapter.
    Ref<Image> rawImgBG;
    std::vector<const Sprite*> texturesBG;

    /// The cell pitch in world units.
    float nodeSize = 1.28f;

    /// What its pieces play, each under the name that follows "animClip".
    Shared<Clip> animClipIdle, animClipFallFinished, animClipHintShake, animClipScaleOneToZero;
    Shared<Clip> animClipSwapScaleUp, animClipSwapScaleDown, animClipFlash;

    // ---- The level's counters and state: core/board.cpp ----

    /// The level as this board plays it. A replay loads a new record and leaves this one alone.
    LevelData& Level() const { return *level; }
    int Row() const { return RowCount; }
    int Column() const { return ColumnCount; }

    /// The two setters broadcast "UI_Refresh".
    int MoveLeft() const { return moveLeft; }
    void SetMoveLeft(int value);
    int TimeLeft() const { return timeLeft; }
    void SetTimeLeft(int value);

    static constexpr int kMostStars = 3;
    /// Three stars, once reached, stay.
    int Star() const { return star; }
    void SetStar(int value);

    /// Pieces and icons in flight, which the decision at zero moves waits for. Never below 0.
    int FlyingItem() const { return flyingItem; }
    void FlightStarted();
    void FlightEnded();

    /// The numbers of live pieces in `listDestroyingItem` and `DroppingItemList`.
    int DestroyingItem();
    int DroppingItem();

    /// A registered object keeps the level from being decided until it is removed or gone.
    void AddBusyingFlyObject(Ref<SceneObject> object);
    void RemoveBuysingFlyObject(Ref<SceneObject> object);
    bool IsBusying() const;

    /// The player has left this level, though its scene still shows: the clock and all frames stop.
    void Abandon();
    /// Takes the life that a lost or abandoned level costs, the first time that it is called.
    void TakeLife();

    GameState state = GameState::WaitUserSwap;
    int RowCount = 0;
    int ColumnCount = 0;
    int MoveUsed = 0;
    bool timeMode = false;
    bool stopTimer = false;
    /// Set from the start of a swap. After one that stands it stays set for 6 s, so never gate input on it.
    bool swapLock = false;
    bool inNewbieHelp = false;

    std::vector<Ref<Item>> listDestroyingItem;
    std::vector<Ref<Item>> DroppingItemList;
    Ref<EliminateManager> eliminate;

    // ---- Building: core/build/ ----

    /// Builds the loaded level and schedules its start.
    void OnEnterReadying();

    /// Row by row from the top, one for every position, holes included.
    std::vector<Ref<Node>> nodes;
    /// Portals, from entry cell to exit. A level uses the first map or, with `multiFromTo`, the second.
    OrderedMap<Ref<Node>, Ref<Node>> fromToNodeDict;
    OrderedMap<Ref<Node>, std::vector<Ref<Node>>> dictMultipleNodeFromTo;
    bool multiFromTo = false;
    std::vector<std::vector<Ref<Node>>> roads;
    std::vector<Ref<SceneObject>> map_exit_symbols;

    // ---- Grid queries: core/grid_queries.cpp. Positions off the board are left out. ----

    /// Empty off the board.
    Ref<Node> GetNode(int row, int column) const {
        if (row < 0 || row >= RowCount || column < 0 || column >= ColumnCount) return nullptr;
        return nodes[NodeOrder(row, column)];
    }
    Ref<Node> GetNode(CellCoord cell) const { return GetNode(cell.row, cell.column); }
    int NodeOrder(int i, int j) const { return j + i * ColumnCount; }
    const std::vector<Ref<Node>>& GetNodes() const { return nodes; }
    std::vector<Ref<Node>> GetColumnNodes(int column) const;
    std::vector<Ref<Node>> GetRowNodes(int row) const;
    /// The square around `node`, itself included.
    std::vector<Ref<Node>> GetAroundNodes(const Node& node, int range = 1) const;
    std::vector<Ref<Node>> GetDiamondNodes(const Node& node, int radius) const;

    /// The pieces on the board, in cell order.
    std::vector<Ref<Item>> GetListItem() const;
    std::vector<Ref<Item>> GetItems(ItemType type) const;
    int GetItemCountInBoard(ItemType type) const;
    int GetItemCountInBoard(std::span<const ItemType> types) const;

    /// Whether no wall stands between the cells of two neighbouring pieces.
    static bool CanSwap(const Item& item1, const Item& item2);

    // ---- The frame: core/flow/frame.cpp ----

    void OnEnterIdle();
    void OnEnterWin();
    /// The full frame, which the flow states Busying, BonusTime and Win run too.
    void OnUpdateIdle();
    /// Only lets pieces fall, match and refill.
    void OnUpdateFail();

    /// Nothing flies, falls, can fall or can spawn, no cell waits after a destruction and no group is queued.
    bool IsCalm() const;

    // ---- Refill: core/refill.cpp ----

    /// Each acts at its own interval, however often it is called.
    void GenerateNewItem();
    void Fill();

    /// Whether an empty cell has a spawner above it with no piece in between.
    bool CanGenerateNewItem() const;
    /// Whether a movable piece has a cell to fall into.
    bool HasItemCanFill() const;
    bool HasItemNeedMove() const { return HasItemCanFill(); }
    bool HasItemDropping() const;
    bool HasItemDestroying() const;
    bool HasItemSwapping() const;
    bool HasNodeLastDestroyingTimerGreaterThanZero() const;

    // ---- Input and boosters: core/input/ ----

    /// The cell under the pointer, or an empty handle.
    Ref<Node> GetNodeByMousePoint() const;

    /// Whether a press in a tutorial would pick the cell's piece up, or put that booster to use on it.
    static bool TutorialTakesDrag(const Node& node);
    static bool TutorialTakesBooster(BoosterType booster, const Node& node);
    /// The player has done what the tutorial asks, or no longer can: it closes.
    void EndNewbieHelp();

    /// Each uses up one of the selected booster, with a mask over the screen while it runs.
    Routine OnMagicHammer(Ref<Node> node);
    Routine OnMagicBomb(Ref<Node> node);
    Routine OnMagicSame(Ref<Item> item);

    // ---- Matching: core/matching/detection.cpp and dispatch.cpp ----

    /// Setting it runs a detection pass at once: this is what makes the cascade.
    void SetNeedFindMatches(bool value);
    /// A swap is complete; the next detection pass decides what comes of it.
    void SetLastSwapItems(Ref<Item> item, Ref<Item> swapItem);

    /// The groups that were found and wait to be resolved, oldest first.
    std::vector<MatchedItmes> matchedItmes;
    Ref<Item> swapItem1;
    Ref<Item> swapItem2;

    // ---- Hints and the shuffle: core/matching/hints.cpp and shuffle.cpp ----

    void ResetHintProcessTimer();
    void StopHintAnimation();
    /// After a tutorial: checks in a while that a move is left, and shuffles if not.
    void Hint();

    /// The pieces of the move that was found last.
    std::vector<Ref<Item>> hintItems;
    bool inNoMatchRegenerateProcessing = false;

    // ---- Resolving groups into specials: specials/groups.cpp ----

    /// Each destroys a group of its shape and scores it. All but the first leave a special behind.
    void DestroyMatchesNormal(std::vector<Ref<Item>> items);
    void DestroyMatchesColRow(std::vector<Ref<Item>> items, bool addChargePoint);
    void DestroyMatchesButterfly(std::vector<Ref<Item>> items, bool addChargePoint);
    void DestroyMatchesBomb(std::vector<Ref<Item>> items, bool addChargePoint);
    void DestroyMatchesSame(std::vector<Ref<Item>> items, bool addChargePoint);

    // ---- Combos: specials/. Each starts its blast and returns. ----

    /// Both go off in the first piece's cell; the second is the one that it was swapped with.
    void CrossDestroy(Ref<Item> item1, Ref<Item> item2);
    void BigCrossDestroy(Ref<Item> item, Ref<Item> item2);

    /// Each sends a wave across the board.
    void TwoRainbowDestroy(Ref<Item> item, Ref<Item> item2);
    void CakeDestroy(Ref<CakeSymbol> cakeSymbol);
    void FiveLayerBombDestroy(Ref<FiveLayerBombSymbol> cakeSymbol);

    /// `inRainbowDestroy` is set while one of these runs. A rainbow that is going off already is ignored.
    void RainbowDestroy(Ref<Item> rainbow, Ref<Item> swapItem);
    void RainbowWithBreaker(Ref<Item> rainbow, Ref<Item> swapItem);
    /// Takes the colour of a random plain cookie. With none on the board nothing happens.
    void RainbowWithNothing(Ref<Item> rainbow);

    void DestroyButterfly(Ref<Item> item, ButterflyCargo effect);
    void TwoButterflyDestroy(Ref<Item> item);

    /// Holds input, detection, falls and spawns. `inBigCrossTimer` counts down to its end.
    bool inBigCross = false;
    float inBigCrossTimer = 0;
    /// Holds all falls.
    bool inButterflyCombineDestroy = false;
    /// Holds the rainbows and the keys of `dictEffectItem` in place.
    bool inRainbowDestroy = false;
    /// The pieces that a running rainbow has picked, with their markers.
    OrderedMap<Ref<Item>, Ref<SceneObject>> dictEffectItem;
    /// While either wave runs the frame stands still.
    bool inTwoRainbowDestroyCoroutine = false;
    bool inCakeDestroyCoroutine = false;
    bool inCakeDestroying = false;
    /// The pieces that a jellyfish is flying to, and the cells that were chosen for one.
    std::vector<Ref<Item>> butterflyFlyingToList;
    std::set<Ref<Node>> butterflyTargetNodes;

    /// The timing and force of blasts, shared with cells and pieces.
    float shotTime = 0.01f;
    float bombDestroyAfterTime = 0.39f;
    float breakerDestroyBeforeTime = 0.05f;
    float bombPower = 1;
    TweenPunchStruct bombPunch{.duration = 0.56f, .vibrato = 3};

    // ---- Obstacles: goals/obstacles/ ----

    /// The frame's steps. Each acts once on what the last move has asked of it.
    void MonsterProcess();
    void RoadProcess();
    void ChocolateProcess();
    /// A move was spent: every timebomb counts down.
    void UpdateTimebomb();

    /// What a dying piece does to the four cells beside it: to stones, coconuts and blocks; to factories and
    /// firefly boxes; to oil and chocolate.
    void DestoryNeighborItems(Item& item);
    void HitNeighborItems(Item& item);
    void DestroyNeighborOilChocolate(Item& item);

    /// Throws a factory's cookies, and ends the flight that the factory counted when it filled up.
    void FactoryProduce(Ref<Item> item);

    /// What a spent move asks of the obstacles.
    bool needProcessMonster = false;
    bool needProcessChocolate = false;
    bool canRoadMove = false;
    /// A neighbour has struck chocolate, which then misses its next turn to grow.
    bool destroyedChocolate = false;

    bool HasMonster = false;
    std::vector<Ref<Item>> Monsters;
    /// The pieces that a road has just moved. They can be neither swapped nor clicked.
    std::vector<Ref<Item>> roadMoveItemList;
    /// The cells that a factory's cookie is flying to.
    std::vector<Ref<Node>> factoryProduceNodeList;

    // ---- Targets: goals/targets/ ----

    bool IsTargetsComplete() const;
    bool HasCatOnExit() const;
    /// Collects the cats that stand on exits, and says whether there were any.
    bool CollectCollectable();
    /// Each is told of a layer that has just left its cell.
    void CollectJelly(const Jelly& jelly);
    void CollectLock(const Lock& lockScript);
    void CollectOil(const Oil& oil);
    /// Whether an open target wants cookies of the piece's colour.
    bool CanBeCollect(const Item& item) const;
    /// Counts the piece for the last target that it matches.
    void CollectItem(Item& item);
    /// Carpets the cells of a matched group when one of them has carpet.
    void FootclothProgressInFindMatches(const std::vector<Ref<Item>>& list);
    void AddItemDestroyData(const BaseItemData& itemData);
    void SaveItemDestroyData();

    /// The icons, and the bears, that are on their way to the target panel.
    std::vector<Ref<SceneObject>> listFlyingCollectableItem;
    std::vector<Ref<SceneObject>> collectingItemGoList;
    /// The level's tally of destroyed pieces, for the tasks.
    std::shared_ptr<ItemDestroyData> itemDestroyData;

    // ---- The charge, the gift box and pre-level items: goals/gifts/ ----

    /// Sends a spark to the charge ring; the points count when it arrives.
    void AddChargePoint(int count, Vec3 startPos);
    int ChargePoint() const { return chargePoint; }
    /// Points that reach `MagicChargeNeed` are spent on a full charge.
    void SetChargePoint(int value);
    /// Turns a cookie into a rainbow, unless a full charge is already under way.
    void OnMagicChargeComplete();

    /// A special was made at `startPos`. The level's second brings the gift box.
    void GiftboxCounterDown(Vec3 startPos);
    void GiftboxOpen();

    /// A random cookie that may become a pre-level item, or an empty handle.
    Ref<Item> GetItemCanBeChangeToBefore();
    /// `typeIndex` is 0 for a line breaker, 1 for a bomb and 2 for a rainbow. Costs one from the player's
    /// stock, unless it is a gift.
    void ChangeToBeforeItem(Ref<Item> itemToChange, int typeIndex, bool isGift = false);
    /// Places that many, as a gift.
    void RandomGenerateBeforeItem(int typeIndex, int count);

    int MagicChargeNeed = 0;

    // ---- The score and the end of the level: goals/ending/ ----

    void AddScore(int addAmount);

    /// On a calm board: wins the level, loses it or lets it go on.
    void MissionResultCheck();
    void OnBuyFiveMove();
    /// The developer's way to win.
    void OneKeyPassGame();

    void OnEnterBonusTime();
    void OnExitBonusTime();
    /// Pays for the bonus time that the player will not watch. The caller then enters `FlowState::Win`.
    void SkipBonusTime();

    /// Saves the stars and the coins, once, and opens the win panel when the board is still.
    void ShowPanelWin();
    /// Takes a life and opens the fail panel.
    void ShowPanelFail();

    int score = 0;
    /// The score that fills the bottom bar.
    int targetScore = 0;
    /// The host has heard that this level failed, and hears no other result of it.
    bool alreadyAnalyticsLevelFailed = false;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Counters
    std::shared_ptr<LevelData> level;
    int moveLeft = 0;
    int timeLeft = 0;
    int star = 0;
    int flyingItem = 0;
    std::vector<Ref<SceneObject>> busyingFlyObjects;
    bool abandoned = false;
    bool lifeTaken = false;

    // Building
    void StartGame();
    Routine StartGameCoroutine();
    void StartNewbieHelp();
    bool newbieHelpShown = false;

    // The frame
    void RunFrameTimers();
    void MovePieces();
    void MissionCompleteFailedProcess();
    void TimeModeTimer();
    float timerCollectCollectable = 0;

    // The valves: for how long each guard has been set
    float flyingItemResetTimer = 0;
    float swapLockTimer = 0;
    float inButterflyCombineDestroyTimer = 0;
    float idleBigCrossTimer = 0;
    std::map<Ref<Item>, float> destroyingItemTimeResetDict;

    // Refill
    float genearteNewItemTimer = 0;
    float findFillTimer = 0;

    // Input
    void TestCode();
    void InputProcess();
    void OnTutorialPress(Node& node);
    void OnPress(Node& node);
    void StartDrag(Item& item);
    void StartBooster(Node& node);
    Ref<Item> previourClickItem;
    double clickTime = 0;

    // Matching
    void DestroyMatchesProcessUnitTest();
    void SettleSwap();
    void ResetSwapItems();
    void DestroyFindedMatchesProcess();
    void CountCombo();
    bool NeedProcessSwapResult = false;
    int destroyCombo = 0;
    double lastDestroyMatchesTime = 0;

    // Hints and the shuffle
    void HintProcess();
    void PlayHintAnimation();
    Routine CheckHint();
    void NoMatchRegenerateProcess();
    void NoMatchesRegenerateCoroutine();
    Routine NoMatchesRegenerate();
    void OnRegenerateBoardAnimComplete();
    float hintProcessTimer = 0;
    Ref<RunningRoutine> hintCall;
    float noMatchRegenerateTimer = 5;
    double lastNoMatchTime = 0;

    // Obstacles
    bool IsClimbDue() const;
    float monsterProcessTimer = 0;
    float chocolateProcessTimer = 0;
    float clearRoadMoveItemTimer = 0;

    // The charge and the gift box
    Routine MagicChargeCoroutine();
    int chargePoint = 0;
    /// A full charge is under way, and has come to its flight.
    bool inMagicChargeWait = false;
    bool inMagicCharging = false;
    int giftboxCounter = 2;

    // The end of the level
    Routine OnLevelComplete();
    Ref<RunningRoutine> bonustimeCoroutine;
    bool inShowingUIWin = false;
};

}  // namespace Korvane::Vardelle
