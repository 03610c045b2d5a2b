#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/core/string_map.h"

namespace engine {

class Page;

inline constexpr float kSheetUnitsPerWorldUnit = 100;

/// The widths of a nine-slice sprite's edges, which do not stretch.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Border&) const = default;
};

/// A picture on an atlas page, with its pivot at its centre. All but its pixels is known with no screen.
class Sprite final : public Asset {
public:
    static constexpr AssetType kType = AssetType::Sprite;

    using Asset::Asset;

    Vec2 WorldSize() const { return size / kSheetUnitsPerWorldUnit; }
    bool HasBorder() const { return border != Border{}; }
    /// The place on the page of a point of the picture; (0, 0) is its bottom-left corner, (1, 1) its
    /// top-right.
    Vec2 Uv(Vec2 point) const { return uv.min + point * uv.Size(); }

    /// In sheet units, which in the interface are pixels of the layout.
    Vec2 size;
    Border border;

    Page* page = nullptr;
    Rect uv;
    /// The part that is not fully transparent, in the terms of `Uv`.
    Rect inked{{0, 0}, {1, 1}};
    bool opaque = false;
};

/// The sprites whose paths lie directly under this asset's path, by name.
class SpriteAtlas final : public Asset {
public:
    static constexpr AssetType kType = AssetType::SpriteAtlas;

    using Asset::Asset;

    /// Null when there is none.
    const Sprite* GetSprite(std::string_view name) const {
        const auto found = sprites.find(name);
        return found == sprites.end() ? nullptr : found->second;
    }
    int SpriteCount() const { return static_cast<int>(sprites.size()); }

    StringMap<const Sprite*> sprites;
};

}  // namespace engine
