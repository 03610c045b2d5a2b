/*
 * Breaks sliced, tiled, partly filled and ring-shaped pictures into rectangles and triangles for
 * the draw list. Each shape works out matching pieces of the sprite and of the target rectangle,
 * in fractions from 0 to 1, and leaves clipping and batching to the list.
 */
#include "engine/render/triangles/shapes.h"

#include <cmath>
#include <numbers>

#include "engine/render/sprites/sprite.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

Vec2 PointIn(Rect rect, Vec2 fraction) {
    return rect.min + fraction * rect.Size();
}

/// The angle from a picture's centre to the middle of a side.
float AngleOf(FillOrigin side) {
    switch (side) {
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return kTurn / 4;
        case FillOrigin::Left: return kTurn / 2;
        case FillOrigin::Bottom: return -kTurn / 4;
    }
    return 0;
}

}  // namespace

void AddSliced(DrawList& list, const Sprite* sprite, Rect rect, Color color, float borderScale) {
    if (!sprite || !sprite->HasBorder()) return list.Add(sprite, rect, color);
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || !list.IsVisible(rect)) return;

    const Vec2 low{sprite->border.left, sprite->border.bottom},
        high{sprite->border.right, sprite->border.top};
    // Borders of 10 and 10 in a rectangle 10 wide are scaled by 0.5 and meet in the middle. Each
    // axis shrinks by itself, and the floor of 1 prevents a division by zero where an axis has no
    // borders.
    const Vec2 scale = glm::min(Vec2{borderScale}, rect.Size() / glm::max(low + high, 1.0f));
    const std::array cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array parts{Vec2{0}, low / sprite->size, 1.0f - high / sprite->size, Vec2{1}};
    const auto slice = [](const auto& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) list.AddPart(sprite, slice(parts, x, y), slice(cuts, x, y), color);
    }
}

void AddTiled(DrawList& list, const Sprite* sprite, Rect rect, Color color, Vec2 tileSize, Vec2 offset) {
    if (tileSize.x <= 0 || tileSize.y <= 0 || !list.IsVisible(rect)) return;

    // An offset of 0.25 with tiles 40 wide starts 10 before the rectangle. A width of 100 then
    // takes ceil(110 / 40) = 3 columns, and the first shows only its part from 0.25 to 1.
    const Vec2 start = rect.min - glm::fract(offset) * tileSize;
    const Vec2i count = glm::ceil((rect.max - start) / tileSize);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 corner = start + Vec2{x, y} * tileSize;
            const Rect shown{glm::max(corner, rect.min),
                             glm::min(start + Vec2{x + 1, y + 1} * tileSize, rect.max)};
            list.AddPart(sprite, {(shown.min - corner) / tileSize, (shown.max - corner) / tileSize}, shown,
                         color);
        }
    }
}

// The same fractions cut the sprite and the rectangle, so a growing bar uncovers its picture
// instead of stretching it. An amount of 0.3 from the right keeps 0.7 to 1.
void AddBar(DrawList& list, const Sprite* sprite, Rect rect, Color color, float amount, FillOrigin origin) {
    const int axis = origin == FillOrigin::Left || origin == FillOrigin::Right ? 0 : 1;
    Rect part{{0, 0}, {1, 1}};
    if (origin == FillOrigin::Left || origin == FillOrigin::Bottom) {
        part.max[axis] = Clamp01(amount);
    } else {
        part.min[axis] = 1 - Clamp01(amount);
    }
    list.AddPart(sprite, part, {PointIn(rect, part.min), PointIn(rect, part.max)}, color);
}

void AddRing(DrawList& list, const Sprite* sprite, Rect rect, Color color, float amount, FillOrigin origin,
             bool clockwise) {
    const auto vertexAt = [&](Vec2 point) {
        return Vertex{PointIn(rect, point), sprite ? sprite->Uv(point) : Vec2{}, color};
    };
    const auto edgeAt = [&](float turns) {
        const float angle = AngleOf(origin) + (clockwise ? -turns : turns) * kTurn;
        const Vec2 ray{std::cos(angle), std::sin(angle)};
        // Dividing by the longer component pushes the ray out to the square's edge: at 45 degrees
        // it reaches the corner (1, 1).
        return vertexAt(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };

    // Within an eighth of a turn the picture's edge is straight.
    constexpr float kEighth = 0.125f;
    const float sweep = Clamp01(amount);
    // Sweeps begin at the middle of a side, so each full eighth ends at a corner or another
    // middle, and no triangle cuts a corner off. A sweep of 0.3 gives two full sectors and one
    // from 0.25 to 0.3; zero gives none.
    for (int eighth = 0; static_cast<float>(eighth) * kEighth < sweep; ++eighth) {
        const float from = static_cast<float>(eighth) * kEighth;
        const std::array sector{vertexAt(Vec2{0.5f}), edgeAt(from), edgeAt(std::min(from + kEighth, sweep))};
        list.AddPolygon(sprite ? sprite->page : nullptr, sector);
    }
}

}  // namespace engine
