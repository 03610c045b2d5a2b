/*
 * Moves renderers to the UI layer and a higher sorting order, and notes the old values of each so
 * that `PutBack` can restore them. The three public lifting methods differ in which renderers they
 * choose and how far they raise them.
 */
#include "ui_level/tutorial/spotlight.h"

#include "engine/render/renderers/renderer.h"
#include "engine/ui/canvas.h"
#include "level/cells/tile.h"
#include "shell/config/sorting_orders.h"

namespace Korvane::Vardelle {
namespace {

/// Just over the darkening and the lights under the cells.
constexpr int kLift = SortingOrders::UI_NewbieHelp + 1;

}  // namespace

void Spotlight::LiftCell(const SceneObject& cell) {
    for (const Ref<Renderer>& renderer : cell.GetAllInChildren<Renderer>()) {
        // Looks for a `Tile` among the parents as well, so a tile's child renderers stay down too.
        if (!renderer->Object().GetInParent<Tile>()) Lift(*renderer, kLift);
    }
}

void Spotlight::LiftSpan(const SceneObject& span) {
    for (const Ref<Renderer>& renderer : span.GetAllInChildren<Renderer>()) Lift(*renderer, kLift);
}

void Spotlight::LiftButton(const SceneObject& button) {
    Canvas& canvas = *button.Get<Canvas>();
    // The raise is relative, so this lands the canvas on exactly `kLift`: from order 5 it rises by
    // `kLift` - 5.
    Lift(canvas, kLift - canvas.sortingOrder);
}

void Spotlight::Lift(Renderer& renderer, int raise) {
    // The old values must be noted before the lines below overwrite them.
    lifted.push_back({renderer, renderer.Object().Layer(), renderer.sortingLayer, renderer.sortingOrder});
    renderer.Object().SetLayer(RenderLayer::UI);
    renderer.sortingLayer = SortingLayer::UI;
    renderer.sortingOrder += raise;
}

void Spotlight::PutBack() {
    // Backwards, because renderers that share an object share its layer.
    for (; !lifted.empty(); lifted.pop_back()) {
        const Lifted& entry = lifted.back();
        // The piece may have gone since it was lifted, and then there is nothing to restore.
        if (!entry.renderer) continue;
        // If two renderers share an object, the second entry holds the UI layer and the first the
        // true one, which is therefore written last.
        entry.renderer->Object().SetLayer(entry.layer);
        entry.renderer->sortingLayer = entry.sortingLayer;
        entry.renderer->sortingOrder = entry.order;
    }
}

}  // namespace Korvane::Vardelle
