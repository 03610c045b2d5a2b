#pragma once

#include <vector>

#include "engine/render/renderers/renderer.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Lifts things above the tutorial's darkening, and puts back exactly what it lifted, wherever that has
/// moved to since.
class Spotlight {
public:
    /// All that lies on the cell, but not its tile.
    void LiftCell(const SceneObject& cell);
    /// What the board lays over several cells, such as a seahorse or a sail: all of it.
    void LiftSpan(const SceneObject& span);
    /// A button that has a canvas of its own.
    void LiftButton(const SceneObject& button);
    void PutBack();

private:
    struct Lifted {
        Ref<Renderer> renderer;
        RenderLayer layer;
        SortingLayer sortingLayer;
        int order;
    };

    void Lift(Renderer& renderer, int raise);

    std::vector<Lifted> lifted;
};

}  // namespace Korvane::Vardelle
