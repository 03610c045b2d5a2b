/*
 * Builds a gift box from four bones and gives it clips for rattling and for bursting open. The box
 * and the light hang from the root, and the lid hangs from the box, so it follows each hop and
 * squash and its own tracks add to that. BuildGift puts the figure on the interface layer with its
 * GiftBox component, while StarGift reuses the same bones under other animation names.
 */
#include "content/skeletons/skeletons.h"
#include "engine/anim/skeletons/skeleton_views.h"
#include "engine/scene/scene_object.h"
#include "shell/config/configure.h"
#include "shell/config/sorting_orders.h"
#include "ui_level/bars/gift_box.h"

namespace Korvane::Vardelle {
namespace {

/// Over the bottom bar on which it comes to rest, and under the panels.
constexpr int kSortingOrder = SortingOrders::UI_Top + 1;
constexpr float kSize = 1.25f;

/// Something inside wants out: the box hops and rattles, then rests.
Clip Rattles() {
    // The lid starts at 0.2 s, a little after the box at 0.12 s, and so seems to be thrown up by
    // it. The last key is at 0.65 s; minLength stretches the round to 1.8 s, which leaves 1.15 s
    // of rest.
    return {
        .tracks = {{.target = "box",
                    .y = Smooth({{0.12f, 0}, {0.3f, 0.14f}, {0.5f, 0}}),
                    .angle = Smooth({{0.15f, 0}, {0.27f, 7}, {0.39f, -7}, {0.51f, 4}, {0.65f, 0}}),
                    .scaleY = Smooth({{0, 1}, {0.12f, 0.88f}, {0.28f, 1.08f}, {0.52f, 0.94f}, {0.65f, 1}})},
                   {.target = "lid", .y = Smooth({{0.2f, 0}, {0.38f, 0.09f}, {0.55f, 0}})}},
        .minLength = 1.8f};
}

Clip Opens() {
    // Until kBurst the box is only pressed down. Then the lid flies off and the light grows, and
    // from 0.5 s to kEnd the root fades out.
    constexpr float kBurst = 0.12f, kEnd = 0.8f;
    return {{{.target = "root", .alpha = {{0.5f, 1}, {kEnd, 0}}},
             {.target = "box",
              .scaleX = Smooth({{0, 1}, {kBurst, 1.18f}, {0.24f, 0.92f}, {0.4f, 1}}),
              .scaleY = Smooth({{0, 1}, {kBurst, 0.75f}, {0.24f, 1.15f}, {0.4f, 1}})},
             {.target = "lid",
              .x = {{kBurst, 0}, {kEnd, 0.6f}},
              .y = {{kBurst, 0}, {0.5f, 0.85f, Ease::OutQuad}, {kEnd, 0.6f, Ease::InQuad}},
              .angle = {{kBurst, 0}, {kEnd, -70}}},
             {.target = "light",
              .angle = {{0, 0}, {kEnd, 60}},
              .scale = {{kBurst, 0}, {0.4f, 1.2f, Ease::OutBack}},
              .alpha = {{kBurst, 0}, {0.2f, 1}}}}};
}

SkeletonData Gift() {
    // The box's pivot lies 0.32 below the middle of its sprite, so that it squashes towards its
    // foot. The light has alpha 0 at rest, and Opens is the clip that brings it up.
    return {.bones = {{.name = "root", .scale = Vec2{kSize}},
                      {.name = "light",
                       .parent = "root",
                       .sprite = FigurePart("gift_light"),
                       .at = {0, 0.22f},
                       .color = kWhite.WithAlpha(0)},
                      {.name = "box",
                       .parent = "root",
                       .sprite = FigurePart("gift_box"),
                       .at = {0, -0.48f},
                       .spriteAt = {0, 0.32f}},
                      {.name = "lid", .parent = "box", .sprite = FigurePart("gift_lid"), .at = {0, 0.74f}}},
            .animations = {{"idle", Rattles()}, {"animation3_3", Opens()}}};
}

void BuildGift(SceneObject& root) {
    root.SetLayer(RenderLayer::UI);
    AddSkeleton(root, Gift, kSortingOrder).Play("idle", true);
    // Must follow AddSkeleton, since the renderer fetched here is expected on the root by then.
    root.Get<SkeletonRenderer>()->sortingLayer = SortingLayer::UI;
    root.Add<GiftBox>();
}

}  // namespace

SkeletonData StarGift() {
    const Clip breathes{
        {{.target = "box", .scaleY = Wave({.center = 1, .amplitude = 0.02f, .length = 2.4f})}}};
    SkeletonData gift = Gift();
    // Replaces the whole list, so "idle" and "animation3_3" do not exist on this figure.
    gift.animations = {{"gift_idle", Rattles()}, {"gift_idle2", breathes}, {"gift_open", Opens()}};
    return gift;
}

void AddGiftBoxSkeleton(Catalog& catalog) {
    catalog.AddTemplate(Configure::SpineLiHe, BuildGift);
}

}  // namespace Korvane::Vardelle
