#pragma once

#include <string_view>

#include "engine/core/ordered_map.h"
#include "level/model/cell_coord.h"
#include "pieces/item_type.h"
#include "shell/prelude.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

namespace Korvane::Vardelle {

class Board;
class MovableOil;
class Node;
class SymbolBase;

/// One piece on the board, of any kind: what it does follows from `type`, never from a subclass. Its object
/// is a child of its cell, and the two point at each other. Pieces are never pooled, so another kind in a
/// cell is as a rule another piece.
///
/// Each section below names the source file in item/ that holds its bodies.
class Item final : public Component {
public:
    /// Where a piece rests, in its cell's space.
    static constexpr Vec3 kRestPosition{0, 0, 9};
    static constexpr int kSortingOrder = 3;
    /// The child that draws it, be that a sprite or a skeleton. The piece clips drive this one.
    static constexpr std::string_view kPictureName = "Sprite";

    // ---- What it is: kinds.cpp ----

    bool IsCookie() const { return Vardelle::IsCookie(type); }
    bool IsFruit() const { return Vardelle::IsFruit(type); }
    bool IsColOrRowBreaker() const { return Vardelle::IsColOrRowBreaker(type); }
    bool IsBombBreaker() const { return Vardelle::IsBombBreaker(type); }
    bool IsCookieRainbow() const { return type == ItemType::CookieRainbow; }
    bool IsRainbowBreaker() const { return IsCookieRainbow(); }
    bool IsButterfly() const { return Vardelle::IsButterfly(type); }
    bool IsBreaker() const { return Vardelle::IsBreaker(type); }
    bool IsEgg() const { return Vardelle::IsEgg(type); }
    bool IsTimebomb() const { return type == ItemType::Timebomb; }
    bool IsStone() const { return Vardelle::IsStone(type); }
    bool IsHardStone() const { return type == ItemType::HardStone; }
    bool IsMoveStaticStone() const { return Vardelle::IsMoveStaticStone(type); }
    bool IsCoconut() const { return Vardelle::IsCoconut(type); }
    bool IsChocolate() const { return Vardelle::IsChocolate(type); }
    bool IsMonster() const { return type == ItemType::Monster; }
    bool IsFactory() const { return type == ItemType::Factory; }
    bool IsCake() const { return type == ItemType::Cake; }
    bool IsFiveLayerBomb() const { return type == ItemType::FiveLayerCake; }
    bool IsFireflyBox() const { return type == ItemType::FireflyBox; }
    /// A cat that no oil holds.
    bool IsCollectable() const { return IsCat(type) && !movableOil; }

    bool Movable() const;
    bool Matchable() const;
    /// Whether an ordinary request may destroy it, or the layer over it.
    bool Destroyable() const;
    /// A lock or oil on its cell, or oil on itself. A covering is the cell's business.
    bool HasUpperLayer() const;
    static bool CanChangeToBreakerByRainbow(Ref<Item> item);
    /// Whether the level left the colour in its cell to chance.
    bool IsOriginRandom() const;

    /// What makes it a part of a block, if it is one. The symbol then answers for it.
    Ref<SymbolBase> GetSymbolBase() const { return mSymbolBase; }
    Board& GetBoard() const;

    ItemType type = ItemType::None;
    /// 1 to 6 for the kinds that have one, the timebomb and the factory included.
    int color = 0;
    int layerNumber = -1;
    int timebombNumber = -1;
    /// Its cell; while it falls, the one that it is falling into.
    Ref<Node> node;
    Ref<MovableOil> movableOil;
    /// Set by whoever builds a block's part.
    Ref<SymbolBase> mSymbolBase;

    // ---- Marks that others put on it ----

    /// Clears the marks of a destruction that did not happen, because a layer took the blow.
    void ResetDestroying();
    void ResetDestroyingDelay(float delay);

    bool disableFilldown = false;
    bool disableMatch = false;
    bool disableSwap = false;
    /// Blasts pass over it. `Destroy` itself does not ask.
    bool disableDestroy = false;
    /// With either of these the search for matches skips it.
    bool toBeDestroy = false;
    bool destroyingRainbow = false;
    /// A rainbow whose blast has begun.
    bool rainbowDestroying = false;
    /// A monster is about to change places with it.
    bool prepareToMove = false;
    bool inShakeScale = false;
    Ref<SceneObject> rainbowHitEffect;

    // ---- Swaps and clicks: swap.cpp, with pair_rules.cpp ----

    /// The pointer, in the world.
    static Vec3 GetMousePosition();

    /// False while it, or a piece that it rests on, is busy.
    bool CanSwap() const;
    /// Whether no neighbour can move, so that one click stands for two.
    bool CanSingleClick() const;
    /// Sets a line breaker, a bomb or a butterfly off, for one move. Other kinds ignore it.
    void OnClick();

    /// Exchanges cells with `swapItem`, leaving both where they are on screen.
    void SwapItem();
    /// The board's verdict on the swap that this piece began: it stands, or it goes back.
    void SwapActionDelayProcess(bool special, bool findedMatchs);
    /// Ends the drag and the swap, for the partner too.
    void Reset();

    /// The board sets these two at a press, and clears `drag` at the release.
    bool drag = false;
    Vec3 mousePosition;
    bool swapping = false;
    Ref<Item> swapItem;
    /// The partner of the last swap.
    Ref<Item> bigCrossSwapItem;

    // ---- Falling: fall.cpp ----

    /// The cell that it would fall into now: a portal's exit, or else below, below left or below right.
    Ref<Node> GetNextNodeContainer() const;
    /// Starts a fall from rest, and says whether it did.
    bool FillDown();
    /// Starts the fall of a new piece from one cell above its own.
    void Generating();
    /// One frame of its fall, if it is falling.
    void UpdateDrop();
    /// Makes it the piece of `cell`, leaving it where it is on screen.
    void AttachTo(Node& cell);

    bool dropping = false;

    // ---- Changes of kind and colour: change.cpp ----

    /// The specials of its colour, or `None` when it has no colour.
    ItemType GetBombBreaker() const;
    ItemType GetButterflyBreaker() const;
    /// The row breaker for a direction that is more across than up, else the column breaker.
    ItemType GetColRowBreaker(Vec3 direction) const;

    /// Sets `next`, with the sound of a special being made.
    void SetNext(ItemType value);
    void SetRandomCookieBreakerNextType();

    /// Disarms a special that is about to die. Its look stays.
    void ChangeToNormalCookie();
    /// The same piece takes the kind, its look and its colour.
    void ChangeType(ItemType typeTo, bool popIn);
    /// The same piece becomes the plain cookie of that colour.
    void ChangeColor(int colorChange);
    /// A new piece takes its cell, and this one is gone at once.
    void ChangeTo(ItemType wantedType);
    /// Takes a colour that no neighbour has. A cookie or a butterfly is replaced by a new piece for that.
    void GenerateColor();

    /// The kind that takes its cell when it is destroyed.
    ItemType next = ItemType::None;

    // ---- Its look: look.cpp and lifecycle.cpp ----

    /// Puts a new piece on `cell`, which is left to point back at it.
    void Initialize(Node& cell);
    /// Gives a special the skeleton of its kind, in place of the one that it has.
    Ref<SceneObject> SetSpineSprite();

    /// Touch feedback; only a plain cookie has any.
    void Flash();
    /// Plays one of the board's piece clips.
    void AnimationCrossFade(std::string_view clipName, float duration);
    /// Stops its clip and stands it upright.
    void AnimatorStopPlayback();
    /// Jolts it on a spring. Ignored while it falls or still swings.
    void SetImpuls(Vec3 value);

    /// Hides it and holds it in its cell, where a blast is about to take it.
    void SetTransparent();
    void SetChildSpriteLayer(RenderLayer layer);
    void SetChildSpriteSortingOrder(int order);

    /// The child that shows its sprite, once it has started. Kinds that never move have none.
    Ref<SceneObject> goSprite;
    /// The pooled skeleton that draws a special.
    Ref<SceneObject> goSpineSprite;
    /// How it makes its entrance. Its start step reads these.
    bool showSpawnAnim = false;
    bool showSpineAnimCreate = true;

    // ---- Destruction: destruction.cpp, aftermath.cpp and hits.cpp ----
    //
    // Score, blows to neighbours and the blast come a frame or more after the request, so fields that are
    // set right after it still count.

    /// Asks it to shrink away. A block, a lock or oil takes the blow in its place, and under a covering
    /// nothing happens. `forced` overrides `Destroyable` and the block.
    void Destroy(bool forced, bool destroyNeighbour);
    /// The same, but it flies to where its group makes a special.
    void DestroyByCombine(Vec3 combinePos, bool forced);
    /// Arms a bomb that is about to be destroyed: it comes back, and goes off again a second later.
    void SetToSecondBomb();

    /// A blow to a firefly box or a factory. Other kinds ignore it.
    void OnHit();
    /// A blow to the oil that rides on it.
    void MovableOilExplode();
    /// Lets the piece that is hidden in its cell, if any, take its place.
    void SetNextByHide();
    /// Sets a timebomb's counter, and shows it.
    void SetTimebombNumber(int value);
    /// A timebomb has run out: it vanishes with its cell's oil and lock.
    void TimebombBomb();
    /// The board has sent out a factory's pieces; the basket starts afresh.
    void FactoryProduceComplete();

    /// It is going for good: unlike `destroying`, no layer has taken the blow.
    bool IsLeaving() const { return leaving; }

    BreakerEffect effect = BreakerEffect::None;
    bool destroying = false;
    bool dontDestroyNeighbor = false;
    bool destroyBySpecialItem = false;
    bool playDestroyAudio = true;
    /// It has been offered to the level's targets.
    bool collected = false;
    /// An armed bomb, or the one that came back for it.
    bool isSecondBomb = false;
    bool inProducing = false;

    // ---- Blasts: blasts.cpp. They run on the board and outlive the piece. ----

    /// A line blast from its cell, drawn in `blastColor`.
    void ColumnDestroyInSelfPosition(int blastColor);
    void RowDestroyInSelfPosition(int blastColor);
    /// A blast over the square that reaches `bombRange` cells from its own.
    void BombDestory(int bombRange);

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    mutable Ref<Board> mBoard;

    // Swaps and clicks
    bool IsBusy() const;
    void SwapDirection(Vec3 delta);
    void Swap(Item& partner);
    void OnCompleteSwap();
    void SwapBack();
    /// Ends a swap that came to nothing, with both pieces in their own cells.
    void OnCompleteSwapBack();
    /// Whether its cell still points back at it. A piece that is breaking up may have lost it to another.
    bool HoldsItsCell() const;

    // Falling
    void StartFall();
    void FallInto(Node& cell);
    /// It takes each portal once a move: where portals and slides close a loop it would circle for ever.
    bool HasJustTakenPortal() const;
    /// Each masks it at the edge of its cell that it crosses, so that it never shows outside the board.
    void ComeInFromAbove();
    void LeaveThroughPortal();
    /// Says whether the piece is now as good as at its target.
    bool StepFall();
    void OnCellReached();
    void CloseLastGap();
    void Land();
    void SetTargetPosition(Vec3 position);
    /// Moves that far towards the target, and says so, unless the step would reach it.
    bool AdvanceShortOfTarget(float distance);
    Vec3 targetPosition;
    float speed = 0;
    float accelerate = 0;
    /// It is on its way out of a portal's entry, though it already belongs to the exit.
    bool exitTheFromNode = false;
    /// The entries that it has left by, each with the moves that were left then.
    OrderedMap<Ref<Node>, int> portalsTaken;
    /// It has reached its last cell and only closes the gap.
    bool inFallEnd = false;
    Ref<Node> lastDropFromNode;
    /// Counts down after a landing, and holds swaps back until then.
    float lastDropDownTimer = 0;

    // Its look
    ClipPlayer& Animation();
    void CreateChildSprite();
    void ShowSprite(std::string_view path);
    /// Switches off what its builder hung on it besides its picture.
    void HideTrimmings();
    /// Gives the first sprite renderer on or below `object` the picture of the template or sprite at `path`.
    static void SetSpriteOf(const SceneObject& object, std::string_view path);
    void PopIn(float seconds);
    void ShowCreation();
    void ReleaseSpineSprite();
    void DestroyFlash();
    Ref<SceneObject> Picture() const;
    void BecomeMonster();
    void ImpulEffect();
    /// Returns how far the spring has moved the piece.
    Vec2 StepSpring();
    Ref<ClipPlayer> mAnimation;
    Vec2 m_Impuls;
    Vec2 currentDeltaPos;
    /// The spring has died down, and the piece eases back to its place.
    bool onForce = false;

    // Destruction
    bool LetLayerTakeBlow();
    void BeginLeaving();
    void OnStartDestroy();
    void AddScoreAndTally();
    void StartBlast();
    void BreakUp();
    void OnCompleteDestroy();
    void LeaveNextBehind();
    void OfferToTargets();
    void EmptyCell();
    void UpdateSecondBomb();
    void UpdateButterflyValve();
    bool leaving = false;
    float timerSecondBomb = 0;
    float butterflyDestroyTime = 0;

    // Hits
    void HitFireflyBox();
    void HitFactory();
    Routine StartFactoryProduce();
    void ShowBasket(int hitsLeft);
    static constexpr int kHitsToFillBasket = 3;
    int basketHitsLeft = kHitsToFillBasket;
    double hitTimer = 0;
};

}  // namespace Korvane::Vardelle
