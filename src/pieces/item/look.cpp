/*
 * Gives a piece its picture and plays its clips. The picture is a child sprite, a skeleton
 * borrowed from a pool or, failing both, the object itself, and Picture spares callers the
 * difference. Changing to a skeleton removes the sprite, and changing back returns the skeleton to
 * its pool. Movement of the whole piece acts on the object, while the pop-in acts on the picture,
 * so the two do not fight over one scale.
 */
#include "board/board.h"
#include "engine/anim/clips/clip_player.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "fx/skeletons/spine_pool_object.h"
#include "fx/skeletons/sprite_spine_manager.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "pieces/layers/cell_layers.h"
#include "pieces/tuning/eliminate_parameters.h"
#include "shell/config/configure.h"
#include "shell/resources/resource_manager.h"
#include "shell/util/util.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kDestroyFlashSpeed = 3;
/// When a new special goes over from its entrance to its idle loop.
constexpr float kButterflyEntranceSeconds = 0.5f;
constexpr float kEntranceSeconds = 1;

void SortAsPiece(Renderer& renderer) {
    renderer.sortingLayer = SortingLayer::Default;
    renderer.sortingOrder = Item::kSortingOrder;
}

}  // namespace

// Sets only the piece's side of the link. Unlike AttachTo, it leaves `cell.item` to the caller.
void Item::Initialize(Node& cell) {
    node = cell;
    Object().SetParent(cell.Object(), false);
    Object().SetLocalPosition(kRestPosition);
    if (const Ref<SpriteRenderer> renderer = Object().Get<SpriteRenderer>()) SortAsPiece(*renderer);
}

Ref<SceneObject> Item::Picture() const {
    if (goSpineSprite) return goSpineSprite;
    return goSprite ? goSprite : Object();
}

Ref<SceneObject> Item::SetSpineSprite() {
    ReleaseSpineSprite();
    // Removed at once, because the skeleton takes over the same name and a lookup must not find
    // the old picture.
    DestroyImmediate(goSprite ? goSprite : Object().Find(kPictureName));
    // The object's own renderer would otherwise go on drawing the old sprite along with the
    // skeleton.
    if (const Ref<SpriteRenderer> own = Object().Get<SpriteRenderer>()) own->sprite = nullptr;

    const std::string_view path = IsButterfly() ? Configure::SpineJellyfish : Configure::SpineSymbol;
    goSpineSprite =
        SpriteSpineManager::Instance().GetSpine(path, Configure::GetSpineSymbolSkinName(type), "normal");
    SceneObject& view = *goSpineSprite;
    view.SetName(std::string{kPictureName});
    view.SetParent(Object(), false);
    view.SetLocalPosition({});
    Util::SetLayerRecursively(view, RenderLayer::Default);
    SortAsPiece(*view.Get<Renderer>());
    view.Get<Skeleton>()->Play("normal", true);
    return view;
}

// May be called without a skeleton, and then only stops the clip and straightens the piece.
void Item::ReleaseSpineSprite() {
    // A clip or a tween would go on driving the skeleton in its pool.
    AnimatorStopPlayback();
    // Cleared before the skeleton is handed back, so that Picture no longer returns something the
    // pool owns.
    const Ref<SceneObject> view = std::exchange(goSpineSprite, nullptr);
    if (!view) return;
    KillTweensOf(view);
    view->Get<SpinePoolObject>()->Recircle();
}

void Item::ShowCreation() {
    Skeleton& skeleton = *goSpineSprite->Get<Skeleton>();
    skeleton.Play("create", false);
    skeleton.Queue("normal", true, IsButterfly() ? kButterflyEntranceSeconds : kEntranceSeconds);

    // Holds the new special in its cell while it makes its entrance. If it has been claimed by the
    // time the wait ends, the hold stays on.
    disableFilldown = true;
    After(EliminateParameters::Instance().combineFillDownWait, [this] {
        // A matched group or a blast that has claimed it meanwhile still needs it to stay.
        if (!disableMatch && !toBeDestroy) disableFilldown = false;
    });
}

// Can be called again at no cost, since an existing child is found by name and kept.
void Item::CreateChildSprite() {
    goSprite = Object().Find(kPictureName);
    if (goSprite) return;

    goSprite = Object().AddChild(std::string{kPictureName});
    SpriteRenderer& renderer = goSprite->Add<SpriteRenderer>();
    SortAsPiece(renderer);
    if (const Ref<SpriteRenderer> own = Object().Get<SpriteRenderer>()) {
        // The sprite is moved, not copied, or it would be drawn both by the object and by its
        // child.
        renderer.sprite = std::exchange(own->sprite, nullptr);
        renderer.sortingOrder = own->sortingOrder;
    }
}

void Item::ShowSprite(std::string_view path) {
    ReleaseSpineSprite();
    CreateChildSprite();
    SetSpriteOf(*goSprite, path);
}

void Item::SetSpriteOf(const SceneObject& object, std::string_view path) {
    // Needs a SpriteRenderer on the object or somewhere below it.
    object.GetInChildren<SpriteRenderer>()->sprite = ResourceManager::LoadSprite(path);
}

void Item::HideTrimmings() {
    for (const Ref<SceneObject> child : Object().Children()) {
        // Movable oil is spared because it is a layer with a life of its own, not part of the
        // piece's look.
        if (child != Picture() && !child->Get<MovableOil>()) child->SetActive(false);
    }
}

void Item::PopIn(float seconds) {
    const Ref<SceneObject> picture = Picture();
    picture->SetLocalScale(0);
    TweenScale(picture, 1, seconds).SetEase(Ease::OutBounce);
}

ClipPlayer& Item::Animation() {
    // Made on first use, since many pieces may never play a clip. AnimatorStopPlayback tests the
    // field directly so that stopping does not create a player.
    if (mAnimation) return *mAnimation;
    const Board& board = GetBoard();
    mAnimation = Object()
                     .GetOrAdd<ClipPlayer>()
                     .AddClip("Idle", board.animClipIdle)
                     .AddClip("FallFinished", board.animClipFallFinished)
                     .AddClip("HintShake", board.animClipHintShake)
                     .AddClip("ScaleOneToZero", board.animClipScaleOneToZero)
                     .AddClip("SwapScaleUp", board.animClipSwapScaleUp)
                     .AddClip("SwapScaleDown", board.animClipSwapScaleDown)
                     .AddClip("Flash", board.animClipFlash);
    return *mAnimation;
}

void Item::AnimationCrossFade(std::string_view clipName, float duration) {
    // A late hint or landing must not bring a shrinking piece back to size.
    if (!leaving) Animation().CrossFade(clipName, duration);
}

void Item::AnimatorStopPlayback() {
    if (mAnimation) mAnimation->Stop();
    // A clip stopped midway may leave the piece tilted.
    Object().SetLocalRotation({});
}

void Item::Flash() {
    if (IsCookie()) AnimationCrossFade("Flash", 0);
}

void Item::DestroyFlash() {
    if (!IsCookie()) return;
    Animation().SetSpeed("Flash", kDestroyFlashSpeed);
    // Played directly, because `leaving` is already set and AnimationCrossFade would refuse.
    Animation().Play("Flash");
}

// Hides the piece but keeps it in its cell. `toBeDestroy` also stops the timer of ShowCreation
// from lifting the hold on falling.
void Item::SetTransparent() {
    Object().SetLocalScale(0);
    toBeDestroy = disableFilldown = true;
}

void Item::SetChildSpriteLayer(RenderLayer layer) {
    Picture()->SetLayer(layer);
}

void Item::SetChildSpriteSortingOrder(int order) {
    // The picture may be a bare object without a renderer, and then nothing happens.
    if (const Ref<Renderer> renderer = Picture()->Get<Renderer>()) renderer->sortingOrder = order;
}

}  // namespace Korvane::Vardelle
