/*
 * Draws a ribbon through world points as a row of quads. JointsOf first turns the points into
 * joints, each with its distance from the start and a direction across the ribbon. Draw then takes
 * each pair of neighbouring joints, cuts the stretch between them wherever the picture repeats,
 * and adds one quad per piece. Width and colour follow the share of the whole length covered, so
 * tiling and scrolling leave them alone.
 */
#include "engine/render/renderers/line_renderer.h"

#include "engine/core/time.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/triangles/draw_list.h"

namespace engine {
namespace {

/// A point of the line.
struct Joint {
    Vec2 position;
    /// From the first point, along the line.
    float distance = 0;
    /// The unit vector across the ribbon.
    Vec2 across;
};

std::vector<Joint> JointsOf(const std::vector<Vec3>& points) {
    std::vector<Joint> joints;
    for (const Vec2 point : points) {
        if (joints.empty()) {
            joints.push_back({.position = point});
            continue;
        }
        Joint& previous = joints.back();
        const float length = glm::distance(point, previous.position);
        // A repeated point is dropped, since the division below needs a length above zero.
        if (length == 0) continue;
        const Vec2 along = (point - previous.position) / length;
        const Vec2 across{-along.y, along.x};
        // Two stretches share this joint, so its direction becomes the middle of theirs and their
        // quads meet without a gap. A turn from right to up joins (0, 1) and (-1, 0) into about
        // (-0.71, 0.71).
        previous.across = Normalized(previous.across + across);
        joints.push_back({point, previous.distance + length, across});
    }
    return joints;
}

}  // namespace

void LineRenderer::Draw(DrawList& list) {
    const std::vector<Joint> joints = JointsOf(points);
    if (joints.size() < 2) return;
    // Drops the object's transform, because the points are already world positions.
    list.SetTransform({});

    const float length = joints.back().distance;
    const float tile = tileLength > 0 ? tileLength : length;
    const double speed = material ? material->GetFloat("_Speed") : 0;
    // Only the fraction is kept, worked out in double, so the offset stays small however long the
    // game runs. At speed 1 and tile 2, 5 seconds make 2.5 tiles and scroll by 0.5.
    const auto scroll = static_cast<float>(glm::fract(Time::Now() * speed / tile));
    const auto tilesAt = [&](const Joint& joint) { return joint.distance / tile + scroll; };

    // A page cannot wrap one of its pictures, so each stretch is cut where the picture begins again.
    for (std::size_t index = 1; index < joints.size(); ++index) {
        const Joint &from = joints[index - 1], &to = joints[index];
        const float begin = tilesAt(from), end = tilesAt(to);
        // A stretch from 0.5 to 2.25 tiles takes copies 0, 1 and 2, which cover 0.5 to 1, 1 to 2
        // and 2 to 2.25. The test of begin against end skips a stretch too short to show in a
        // float, which would divide by zero below.
        for (int copy = static_cast<int>(begin); begin < end && static_cast<float>(copy) < end; ++copy) {
            const auto vertexAt = [&](float u, float v) {
                // Pulls the copy's edges in to the stretch, so the first and last copies show only
                // part of the picture.
                const float tiles = std::clamp(static_cast<float>(copy) + u, begin, end);
                const float t = (tiles - begin) / (end - begin);
                const float fraction = Lerp(from.distance, to.distance, t) / length;
                const Vec2 across = Lerp(from.across, to.across, t) * Lerp(first.width, last.width, fraction);
                return Vertex{Lerp(from.position, to.position, t) + across * (v - 0.5f),
                              sprite ? sprite->Uv({tiles - static_cast<float>(copy), v}) : Vec2{},
                              Lerp(first.color, last.color, fraction)};
            };
            const std::array quad{vertexAt(0, 0), vertexAt(1, 0), vertexAt(1, 1), vertexAt(0, 1)};
            list.AddPolygon(sprite ? sprite->page : nullptr, quad);
        }
    }
}

}  // namespace engine
