#pragma once

#include <vector>

#include "engine/render/renderers/renderer.h"
#include "engine/render/triangles/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Camera;
class Mask;

/// Turns the scene into a frame. The game has one, which the runtime calls.
class ScenePainter {
public:
    /// Draws what the main camera sees, if there is a screen that wants a frame.
    void DrawFrame();

    /// The triangles of all running renderers, in drawing order. Good until the next call.
    const DrawList& Collect(const Camera& camera);

private:
    struct Entry {
        Renderer::SortKey key;
        Renderer* renderer;
        const Mask* mask;
    };

    void Gather(const std::vector<SceneObject*>& objects, const Mask* outerMask);
    /// Says whether it had to load or halve a page.
    bool Paint(Screen& screen, const Camera& camera);

    std::vector<Entry> entries;
    DrawList list;
};

}  // namespace engine
