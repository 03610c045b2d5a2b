#pragma once

#include <vector>

#include "engine/render/renderers/renderer.h"

namespace engine {

class Sprite;

/// Draws a ribbon through points in the world, wherever its object stands.
class LineRenderer final : public Renderer {
public:
    /// The ribbon at one of its ends; in between it is blended by length.
    struct End {
        float width = 0.2f;
        Color color;
    };

    void Draw(DrawList& list) override;

    std::vector<Vec3> points;
    End first, last;
    /// Its left edge lies at the first point. Null draws flat colour.
    const Sprite* sprite = nullptr;
    /// The length after which the picture repeats; 0 stretches it once over the whole line.
    float tileLength = 0;
};

}  // namespace engine
