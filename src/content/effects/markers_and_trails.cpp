/*
 * Registers the effects that last as long as their object: portal mouths, a target marker and the
 * trails of flying things. They loop and carry no timer, so whoever spawns them must also remove
 * them. Trails pair a dense glow in world space with sparser glints or bubbles.
 */
#include "content/effects/effects.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "shell/config/paths/effect_paths.h"

namespace Korvane::Vardelle::Fx {
namespace {

/// Glints that drift off the path of a moving thing.
Emitter GlitterTrail(float rate, Colors colors) {
    Emitter glitter = Endless(rate, Twinkles(0, 0.45f, std::move(colors)));
    // Twinkles are set up as a burst around their object; in world space they stay behind on the
    // path instead of moving along with it.
    glitter.space = ParticleSpace::World;
    return glitter;
}

Emitter BubbleTrail() {
    Emitter bubbles = Endless(22, Bubbles(0, 0.4f));
    bubbles.space = ParticleSpace::World;
    return bubbles;
}

/// Pieces go down through both kinds of mouth, and so does the water: from `from` above the mouth.
void AddPortal(Catalog& catalog, std::string_view path, std::string_view sprite, Color color, float from) {
    // The template copies only a view of `sprite`, so the text must outlive the catalog, as the
    // literals passed below do.
    catalog.AddTemplate(path, [=](SceneObject& root) {
        root.Add<SpriteRenderer>(sprite, kEffectOrder - 2);
        // Glints fall at 0.5 for 0.9 s, which is 0.45 units. Starting 0.45 above, they vanish
        // right at the entry's mouth; starting at 0, they pour out below the exit. Prewarming
        // shows the stream already running when the portal appears.
        Emit(root, {{.sprite = Picture("twinkle"),
                     .rate = 4,
                     .loop = true,
                     .prewarm = true,
                     .offset = {0, from},
                     .box = {0.85f, 0},
                     .direction = 270,
                     .life = 0.9f,
                     .speed = 0.5f,
                     .size = {0.18f, 0.3f},
                     .colors = {color},
                     .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}}});
    });
}

/// The spark that carries a match's charge to the ring. It flies over the bottom bar.
void BuildChargeSpark(SceneObject& root) {
    Emit(root, {Trail("glow", 110, 0.55f, 0.22f, {kAqua}), GlitterTrail(14, {kWhite, kAqua}),
                Halo("twinkle", 0.9f, kWhite, 0.25f, 90)});
    // Must come after Emit, which puts the object on the effects' layer. The loop below also needs
    // the emitters' renderers to exist already, as it moves each to the interface's sorting layer.
    root.SetLayer(RenderLayer::UI);
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) {
        renderer->sortingLayer = SortingLayer::UI;
    }
}

}  // namespace

void AddMarkersAndTrails(Catalog& catalog) {
    using namespace Configure;
    AddPortal(catalog, effect_chuansongmen, "Textures/map/portal_in", Color::Hex(0xffc77a), 0.45f);
    AddPortal(catalog, effect_chuansongmen1, "Textures/map/portal_out", Color::Hex(0xa8ffdc), 0);
    // A quarter turn every 0.6 s, after which the next picture starts from the first angle again.
    AddEffect(catalog, effect_jellyfish_target, {Halo("sights", 1.55f, kGold, 0.6f, 90)});

    AddEffect(catalog, effect_jellyfish_trail,
              {Trail("glow", 45, 0.7f, 0.35f, {kPink.WithAlpha(0.5f)}), BubbleTrail()});
    AddEffect(catalog, effect_coin_trail,
              {Trail("glow", 60, 0.5f, 0.2f, {kGold.WithAlpha(0.6f)}), GlitterTrail(18, {kGold, kCream})});
    // The glow's particles take the rainbow's colours, with white glints among them.
    AddEffect(catalog, effect_energy_full_recycle,
              {Trail("glow", 60, 0.9f, 0.3f, Spectrum()), GlitterTrail(24, {kWhite})});
    catalog.AddTemplate(effect_juneng_fly, BuildChargeSpark);
}

}  // namespace Korvane::Vardelle::Fx
