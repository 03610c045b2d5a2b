#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"

namespace engine {

class Page;
class Sprite;

struct Vertex {
    Vec2 position;
    /// On the page; see `Sprite::Uv`.
    Vec2 uv;
    Color color;
};

/// One frame's triangles in drawing order, batched by page. Renderers add to it in their own coordinates;
/// what is off screen, clipped away, transparent or behind a full cover is dropped. shapes.h has more shapes.
/// Wherever a sprite is null, the shape is flat colour.
class DrawList {
public:
    /// What applies to everything that is added. Copy it to put it back later.
    struct State {
        /// From the coordinates given to the world. Depth only sorts renderers and is ignored here.
        Mat4 transform;
        /// In world coordinates.
        std::optional<Rect> clip;
        /// For its soft mask. May be null.
        const Material* material = nullptr;
        Blend blend = Blend::Normal;
    };

    /// What a batch's triangles have in common; see `Page::Use` and `Screen::Draw`.
    struct Source {
        Page* page = nullptr;
        int halvings = 0;
        bool opaque = false;

        bool operator==(const Source&) const = default;
    };

    /// A draw that changes nothing that was drawn between it and an earlier batch of its source joins that
    /// batch, since the device takes much longer over many small batches than over few large ones.
    struct Batch {
        Source source;
        std::vector<ScreenVertex> vertices;
        /// In pixels, around what was added to it, a rectangle for each run of additions in a row.
        std::vector<Rect> parts;
    };

    /// Empties the list for a screen of `pixels` that shows `view` of the world.
    void Begin(Rect view, Vec2i pixels);

    const State& GetState() const { return state; }
    void SetState(const State& value);
    void SetTransform(const Mat4& localToWorld);
    void SetBlend(Blend blend) { state.blend = blend; }
    /// Takes its blend and its soft mask; null is the plain material.
    void SetMaterial(const Material* material);
    /// Narrows the clip to a rectangle in world coordinates.
    void ClipTo(Rect world);

    /// The whole sprite, stretched over `rect`. Swap the rectangle's sides to flip it. Only this form stays
    /// smooth when it is drawn far below the sprite's size.
    void Add(const Sprite* sprite, Rect rect, Color color);
    /// For a swarm of mixed sizes, which that smoothing would break into many batches.
    void AddUnsmoothed(const Sprite* sprite, Rect rect, Color color) { AddInked(sprite, rect, color, 0); }
    /// The whole sprite over any four corners: bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const Sprite* sprite, const std::array<Vec2, 4>& corners, Color color);
    /// A part of the sprite, in the terms of `Sprite::Uv`, stretched over `rect`.
    void AddPart(const Sprite* sprite, Rect part, Rect rect, Color color);
    /// A triangle or a convex quadrilateral.
    void AddPolygon(Page* page, std::span<const Vertex> corners);

    /// How many pixels one unit covers under the present transform, along its longer axis.
    float PixelsPerUnit() const;
    /// False when nothing within `rect` could be seen.
    bool IsVisible(Rect rect) const;

    /// In the order to draw them.
    std::span<const Batch> Batches() const { return std::span{batches}.first(batchCount); }
    std::span<const ScreenVertex> Vertices(const Batch& batch) const { return batch.vertices; }
    /// Whether the first batch hides the whole screen, which then needs no clearing.
    bool CoversScreen() const { return covered; }

private:
    /// The soft mask's four heights in pixels from the top: clear, solid, solid, clear.
    using MaskEdges = std::array<float, 4>;

    Vec2 WorldToPixels(Vec2 world) const;
    Vec2 ToPixels(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    int HalvingsFor(const Sprite* sprite, Vec2 size) const;
    void AddInked(const Sprite* sprite, Rect rect, Color color, int halvings);
    void AddQuad(const Sprite* sprite, Rect part, const std::array<Vec2, 4>& corners, Color color,
                 int halvings = 0);
    void AddPolygon(Source source, std::span<const Vertex> corners);
    void AddMasked(Source source, std::span<const Vertex> corners);
    void Emit(Source source, std::span<const Vertex> corners);
    /// The batch of `source` that what covers `area` may join, or else a new one at the end.
    Batch& BatchFor(Source source, Rect area);

    Rect view;
    Vec2 screenSize;
    State state;
    /// `state` in pixels.
    Vec2 origin, axisX, axisY;
    Rect bounds;
    std::optional<MaskEdges> mask;

    /// Those from `batchCount` on are kept from earlier frames for their room.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    bool covered = false;
};

}  // namespace engine
