#pragma once

#include <array>
#include <span>

#include "engine/render/triangles/draw_list.h"

namespace engine {

/// A convex polygon that can be cut down, with its texture and colours staying where they are.
class Polygon {
public:
    /// A quadrilateral gains at most one corner from each of the clip's four cuts and a mask's two.
    static constexpr std::size_t kMostCorners = 10;

    explicit Polygon(std::span<const Vertex> vertices);

    /// Keeps the side of the line through `point` that `inwards` points to.
    void Keep(Vec2 point, Vec2 inwards);
    void KeepWithin(Rect rect);

    std::span<Vertex> Corners() { return {corners.data(), count}; }

private:
    void Append(const Vertex& corner);

    std::array<Vertex, kMostCorners> corners;
    std::size_t count = 0;
};

/// The least upright rectangle around the corners.
Rect BoundsOf(std::span<const Vertex> corners);

}  // namespace engine
