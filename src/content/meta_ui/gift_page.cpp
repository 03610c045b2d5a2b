// The page on which Tibo blows a chest's rewards to the player in bubbles.

#include "content/meta_ui/meta_ui.h"
#include "content/scenery/creatures.h"
#include "content/scenery/places.h"
#include "content/scenery/scenery.h"
#include "engine/anim/skeletons/skeleton_views.h"
#include "engine/particles/particle_system.h"
#include "fx/skeletons/attach_to_spine_bone.h"
#include "shell/config/sorting_orders.h"
#include "ui_meta/chests/gift_open_page.h"
#include "ui_meta/chests/ui_gift_prop.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

constexpr Vec2 kTiboRests{-88, -90};
// Derived from his resting place, (-88, -90) + (62, -22) = (-26, -112), so moving him moves the
// source of the bubbles too.
constexpr Vec2 kTibosMouth = kTiboRests + Vec2{62, -22};
// The page gets one bubble for each place listed here.
constexpr Vec2 kPropPlaces[] = {{-150, 112}, {0, 176}, {150, 112}};

// The bubble has two bones so that bobbing and deforming stay apart. "float" carries the bob, and
// "skin", its child, carries the picture with the squash and the burst. What is inside the bubble
// follows "float" alone.
SkeletonData Bubble() {
    // The two scales swing in opposition, 1.03 wide when 0.97 high, twice in each bob. All three
    // waves last 2.4 seconds with whole cycles, which lets the clip repeat without a jump.
    const Clip floats{{{.target = "float", .y = Wave({.amplitude = 0.07f, .length = 2.4f})},
                       {.target = "skin",
                        .scaleX = Wave({.center = 1, .amplitude = 0.03f, .length = 2.4f, .cycles = 2}),
                        .scaleY = Wave({.center = 1, .amplitude = -0.03f, .length = 2.4f, .cycles = 2})}}};
    // Stays opaque for the first 0.06 seconds, so the swelling is seen before the fade.
    const Clip bursts{{{.target = "skin",
                        .scale = {{0, 1}, {0.2f, 1.4f, Ease::OutQuad}},
                        .alpha = {{0.06f, 1}, {0.2f, 0}}}}};
    return {.bones = {{.name = "float"},
                      {.name = "skin", .parent = "float", .sprite = "UI/bubble", .scale = Vec2{1.15f}}},
            .animations = {{"idle", floats}, {"disappear", bursts}}};
}

// One burst of 14, evenly spread. A droplet that lives 0.6 seconds keeps its size for 0.3 and then
// shrinks to nothing, so the spray outlasts the bubble's own 0.2 second burst.
Emitter Droplets() {
    return {.sprite = "Scenery/bubble",
            .burst = 14,
            .radius = 56,
            .even = true,
            .life = {0.4f, 0.7f},
            .speed = {120, 240},
            .drag = 4,
            .size = {12, 26},
            .sizeOverLife = {{0.5f, 1}, {1, 0}}};
}

Emitter Breath() {
    return {.sprite = "Scenery/bubble",
            .rate = 26,
            .duration = 1.4f,
            .direction = {50, 115},
            .life = {1.2f, 2},
            .speed = {120, 260},
            .sway = {4, 12},
            .size = {10, 32},
            .sizeOverLife = {{0, 0.3f}, {0.3f, 1}},
            .alphaOverLife = {{0.7f, 1}, {1, 0}}};
}

UIGiftProp& AddGiftProp(Host content, Vec2 place, SceneObject& start) {
    SceneObject& slot = AddGroup(content, "Prop", At(place.x, place.y, 140));
    auto& prop = slot.Add<UIGiftProp>();
    prop.starPos = start;
    // A sibling of the slot and not its child, so the goal stays put while the slot travels from
    // the mouth.
    prop.endPos = AddGroup(content, "EndPos", At(place.x, place.y, 0));

    SceneObject& bubble = AddGroup(slot, "bubble");
    prop.bubble = AddInterfaceSkeleton(bubble, Bubble);
    SceneObject& inner = AddGroup(bubble, "Inner", At(0, 0, 140));
    AddIcon(inner, "Glow", Fill(-10), "UI/glow").color = Palette::kGold.WithAlpha(0.8f);
    prop.icon = AddIcon(inner, "ImageIcon", At(0, 6, 92), "UI/gift_red");
    prop.amount = AddLabel(inner, "TextAmount", At(0, -56, 120, 44), "", Outlined(36));
    prop.inner = inner.Add<AttachToSpineBone>();
    // Bound to "float" and not to "skin", or the icon and the amount would be squashed with the
    // bubble and swell when it bursts.
    prop.inner->Set(bubble, "float");

    prop.fx = AddGroup(slot, "fx");
    // Waits to be started, as the droplets belong to the burst and not to the moment the prop
    // appears.
    AddInterfaceParticles(*prop.fx, Droplets()).playOnEnable = false;
    return prop;
}

Clip ButtonPops() {
    return {{{.scale = {{0, 0}, {0.4f, 1, Ease::OutBack}}}}};
}

void BuildGiftPage(SceneObject& root) {
    SceneObject& content = AddOverlay(root);
    MakeCanvas(root, SortingOrders::UI_GiftOpen);
    AddFrameStates(root);
    SceneObject& scenery = AddGroup(root, "BG");
    AddScenery(scenery, EpisodeBackdrops().front(), Mood::Calm);
    // Added after the content, so it has to be moved to the front of the list to be drawn behind
    // it.
    scenery.SetSiblingIndex(0);

    AddRibbon(content, "Title", At(0, 326, 360, 72), "A gift for you!");
    AddHalo(content, "Halo", At(122, -184, 300));
    AddIcon(content, "Chest", At(122, -190, 160), "UI/chest_gold_open");
    AddSparkles(content, "Sparkles", At(122, -164, 180, 170));

    auto& page = root.Add<GiftOpenPage>();
    page.videoRewardItems = RewardIcons();
    // He starts beyond the window's edge, however wide that is.
    page.fish = AddTibo(AddGroup(root, "Fish", At(Anchor::kLeft, -130, kTiboRests.y - 60, 0)));
    // Marks where he comes to rest, measured from the middle, while his start is measured from the
    // left edge and lies 60 lower.
    page.fishEnd = AddGroup(root, "FishEnd", At(kTiboRests.x, kTiboRests.y, 0));

    SceneObject& mouth = AddGroup(content, "StartPos", At(kTibosMouth.x, kTibosMouth.y, 0));
    // Hidden before the emitter is added. Unlike the droplets, the breath keeps the default for
    // playOnEnable.
    page.fx_paopao = Hidden(AddGroup(mouth, "fx_paopao"));
    AddInterfaceParticles(*page.fx_paopao, Breath());
    // The props all share the one mouth as their start.
    for (const Vec2& place : kPropPlaces) page.props.emplace_back(AddGiftProp(content, place, mouth));

    // Both buttons use this box, so only one of them should be shown at a time.
    const Box button = At(0, -326, 240, 78);
    AddTextButton(content, "ButtonGet", button, "Open");
    AddTextButton(content, "ButtonComplete", button, "Claim")
        .Object()
        .Get<Animator>()
        ->AddState({.name = "ButtonPopShow", .clip = ButtonPops})
        .AddState({.name = "ButtonScaleYoyo", .clip = Motion::Pulse});
}

}  // namespace

void AddGiftPage(Catalog& catalog) {
    catalog.AddTemplate(GetUIPath(UIType::GiftOpenPage), BuildGiftPage);
}

}  // namespace Korvane::Vardelle
