#pragma once

#include <optional>
#include <string_view>

#include "engine/render/renderers/renderer.h"
#include "engine/render/sprites/sprite.h"

namespace engine {

/// Draws one sprite in the world, centred on its object.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    /// A missing sprite is a fault and draws nothing.
    explicit SpriteRenderer(std::string_view spritePath, int order = 0);

    void Draw(DrawList& list) override;

    /// What it covers before its object's scale, in world units.
    Vec2 Size() const;

    /// Null draws nothing.
    const Sprite* sprite = nullptr;
    Color color;
    /// In place of the sprite's own size. The sprite is stretched, in nine slices if it has a border.
    std::optional<Vec2> size;
};

}  // namespace engine
