/*
 * Cuts a convex polygon down by straight lines and measures what remains. Each cut walks the
 * corners in order and rebuilds the list from a copy, so the result stays convex and can be cut
 * again.
 */
#include "engine/render/triangles/polygon.h"

#include <limits>

namespace engine {

Polygon::Polygon(std::span<const Vertex> vertices) {
    for (const Vertex& vertex : vertices) Append(vertex);
}

void Polygon::Append(const Vertex& corner) {
    if (count < kMostCorners) corners[count++] = corner;
}

// Depths are signed distances along `inwards`. A corner exactly on the line counts as inside, and
// the strict test for a crossing then adds no second corner there.
void Polygon::Keep(Vec2 point, Vec2 inwards) {
    const Polygon whole = *this;
    count = 0;
    for (std::size_t index = 0; index < whole.count; ++index) {
        const Vertex& from = whole.corners[index];
        const Vertex& to = whole.corners[(index + 1) % whole.count];
        const float fromDepth = glm::dot(from.position - point, inwards);
        const float toDepth = glm::dot(to.position - point, inwards);
        if (fromDepth >= 0) Append(from);
        if (fromDepth * toDepth < 0) {
            // Depths of 3 and -1 give t = 0.75.
            const float t = fromDepth / (fromDepth - toDepth);
            Append({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                    Lerp(from.color, to.color, t)});
        }
    }
}

void Polygon::KeepWithin(Rect rect) {
    Keep(rect.min, {1, 0});
    Keep(rect.min, {0, 1});
    Keep(rect.max, {-1, 0});
    Keep(rect.max, {0, -1});
}

// No corners give an inverted rectangle, its minimum above its maximum.
Rect BoundsOf(std::span<const Vertex> corners) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect bounds{Vec2{kFar}, Vec2{-kFar}};
    for (const Vertex& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

}  // namespace engine
