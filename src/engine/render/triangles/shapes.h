#pragma once

#include "engine/render/triangles/draw_list.h"

namespace engine {

/// The side from which a bar grows, or at which a ring's sweep begins.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A nine-slice sprite. `borderScale` is the length of a sheet unit in `rect`'s coordinates; borders
/// shrink where the rectangle is too small for them.
void AddSliced(DrawList& list, const Sprite* sprite, Rect rect, Color color, float borderScale = 1);

/// Copies of `tileSize` from the bottom-left corner on, cut off at the edges. `offset` scrolls them by
/// fractions of a tile, leftwards and downwards.
void AddTiled(DrawList& list, const Sprite* sprite, Rect rect, Color color, Vec2 tileSize, Vec2 offset = {});

/// The first `amount` (0 to 1) of the sprite as seen from `origin`.
void AddBar(DrawList& list, const Sprite* sprite, Rect rect, Color color, float amount,
            FillOrigin origin = FillOrigin::Left);

/// The sector of the sprite that `amount` (0 to 1) of a full turn about its centre sweeps.
void AddRing(DrawList& list, const Sprite* sprite, Rect rect, Color color, float amount,
             FillOrigin origin = FillOrigin::Top, bool clockwise = true);

}  // namespace engine
