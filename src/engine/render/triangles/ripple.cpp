/*
 * Builds a grid over the screen and moves each grid point's place in the texture, not its place on
 * the screen, towards or away from the ring's centre. Neighbouring cells then share their corners'
 * values, so the warped picture has no cracks.
 */
#include "engine/render/triangles/ripple.h"

#include <cmath>

#include "engine/render/material.h"

namespace engine {
namespace {

/// Squares along the screen's height: about five to a wave at the usual "_distanceFactor".
constexpr int kRows = 48;
constexpr float kShiftPerStrength = 0.01f;

}  // namespace

std::vector<ScreenVertex> RippleGrid(const Material& material, Vec2 screenSize, double time) {
    const Vec2 start = material.GetVector("_startPos");
    // Flips the centre's height, since the grid counts downwards from the top.
    const Vec2 center{start.x, 1 - start.y};
    const Vec2 aspect{screenSize.x / screenSize.y, 1};
    const float radius = material.GetFloat("_curWaveDis"), width = material.GetFloat("_waveWidth");
    // Compares the ring's inner edge with the farthest corner: on a 2:1 screen with the ring in
    // the middle, that is about 1.12 heights away.
    if (radius - width > glm::length(glm::max(center, 1.0f - center) * aspect)) return {};

    const float waveNumber = material.GetFloat("_distanceFactor");
    const double phase = time * material.GetFloat("_timeFactor");
    const float strength = material.GetFloat("_totalFactor") * kShiftPerStrength;
    const Vec2i cells = glm::ceil(aspect * float{kRows});

    std::vector<ScreenVertex> grid;
    for (int y = 0; y <= cells.y; ++y) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 place = Vec2{x, y} / Vec2{cells};
            const Vec2 toCenter = (center - place) * aspect;
            const float distance = glm::length(toCenter);
            const auto wave = static_cast<float>(std::sin(distance * waveNumber + phase));
            // The strength fades to nothing at `width` from the ring: radius 0.5, width 0.3 and
            // distance 0.4 give 0.2.
            const float shift = wave * strength * Clamp01(width - std::abs(radius - distance));
            // Dividing by `aspect` turns screen heights back into fractions.
            const Vec2 source = glm::clamp(place + Normalized(toCenter) * shift / aspect, 0.0f, 1.0f);
            grid.push_back({place * screenSize, source, {255, 255, 255, 255}});
        }
    }

    std::vector<ScreenVertex> triangles;
    const int stride = cells.x + 1;
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            for (const int corner : {0, 1, stride, 1, stride + 1, stride}) {
                triangles.push_back(grid[y * stride + x + corner]);
            }
        }
    }
    return triangles;
}

}  // namespace engine
