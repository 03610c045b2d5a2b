/*
 * Turns the running renderers of the scene into a presented frame. DrawFrame chooses the target
 * and calls Paint, which lets Collect gather, sort and draw the renderers into the draw list, then
 * readies the pages and sends the batches to the screen. The entries and the list are kept between
 * frames and refilled by each Collect. Uploads of decoded sprites follow a frame that had no first
 * draws, or take the place of one that is not wanted.
 */
#include "engine/render/scene_painter.h"

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderers/mask.h"
#include "engine/render/sprites/sprite_library.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/triangles/ripple.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Empty when the camera's image goes straight to the display.
std::vector<ScreenVertex> PostEffectGrid(const Camera& camera) {
    const Ref<PostEffect> effect = camera.Object().Get<PostEffect>();
    if (!effect || !effect->IsRunning()) return {};
    return RippleGrid(effect->OnRenderImage(), Display::Size(), Time::Now());
}

}  // namespace

void ScenePainter::DrawFrame() {
    Screen* screen = CurrentPlatform().screen;
    if (!screen) return;
    const auto uploadAhead = [screen] {
        Guarded("uploading", [&] { PerGame<SpriteLibrary>().UploadDecoded(*screen); });
    };
    // Also when no frame is wanted, so that the pixels do not wait in memory.
    if (!screen->WantsFrame()) return uploadAhead();

    bool firstDraws = false;
    Guarded("drawing", [&] {
        GlyphAtlas& glyphs = PerGame<GlyphAtlas>();
        glyphs.BeginFrame();
        screen->DrawToDisplay();
        if (const Ref<Camera> camera = Camera::Main()) {
            const std::vector<ScreenVertex> grid = PostEffectGrid(*camera);
            // With a grid the scene is painted into a texture, which is then drawn to the display
            // through the grid's triangles. An empty grid leaves the display as the target.
            const Texture* image = grid.empty() ? nullptr : &screen->DrawToTexture();
            firstDraws = Paint(*screen, *camera);
            if (image) {
                screen->DrawToDisplay();
                screen->Draw(image, true, grid);
            }
        } else {
            screen->Clear(kBlack);
        }
        screen->Present();
        // Comes after the painting, so that the pages of this frame already carry its number and
        // are spared.
        PerGame<SpriteLibrary>().ReleaseIdlePages();
        firstDraws = firstDraws || glyphs.NewThisFrame() > 0;
    });
    // What a frame needs for its first draws takes long enough, so the work ahead waits for a frame without.
    if (!firstDraws) uploadAhead();
}

bool ScenePainter::Paint(Screen& screen, const Camera& camera) {
    Collect(camera);
    bool firstDraws = false;
    // Loading and halving change the target, which would finish all that is drawn so far.
    for (const DrawList::Batch& batch : list.Batches()) {
        Page* page = batch.source.page;
        if (!page) continue;
        // Has to be asked before Use, which loads what is missing and would make the answer yes
        // each time.
        firstDraws = firstDraws || !page->IsReady(batch.source.halvings);
        page->Use(screen, batch.source.halvings);
    }
    // Where the triangles cover the whole screen, nothing of the background would show.
    if (!list.CoversScreen()) screen.Clear(camera.background);
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto& [page, halvings, opaque] = batch.source;
        screen.Draw(page ? &page->Use(screen, halvings) : nullptr, opaque, list.Vertices(batch));
    }
    return firstDraws;
}

const DrawList& ScenePainter::Collect(const Camera& camera) {
    entries.clear();
    Gather(PerGame<World>().Roots(), nullptr);
    // Equal keys keep the order in which Gather found them, which is the renderers' place in the
    // hierarchy. An unstable sort could let them swap from frame to frame.
    std::ranges::stable_sort(entries, {}, &Entry::key);

    list.Begin(camera.View(), Display::Size());
    for (const Entry& entry : entries) {
        Renderer& renderer = *entry.renderer;
        const Material* material = renderer.material.get();
        list.SetState({.transform = renderer.Object().LocalToWorld(),
                       .material = material,
                       .blend = material ? material->blend : Blend::Normal});
        if (entry.mask) list.ClipTo(entry.mask->area);
        // Guarded one by one, so that a fault in one renderer does not stop those after it.
        Guarded(renderer.Object().Name(), [&] { renderer.Draw(list); });
    }
    return list;
}

void ScenePainter::Gather(const std::vector<SceneObject*>& objects, const Mask* outerMask) {
    for (const SceneObject* object : objects) {
        // Skips the object's children as well, since the descent is at the end of the loop.
        if (!object->IsActive()) continue;
        const Mask* own = object->Get<Mask>().Get();
        // A mask that is not running is passed over, and the outer one goes on applying to this
        // object and those below it.
        const Mask* mask = own && own->IsRunning() ? own : outerMask;
        for (const auto& component : object->Components()) {
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (!renderer || !renderer->IsRunning()) continue;
            entries.push_back({renderer->GetSortKey(), renderer, mask});
        }
        // Children come after their parent's own renderers, so with equal keys they are drawn on
        // top of it.
        Gather(object->ChildrenView(), mask);
    }
}

}  // namespace engine
