#pragma once

namespace Korvane::Vardelle {

/// Only light and dark tiles hold pieces.
enum class TileType { None, PassThrough, Spawner, LightTile, DarkTile };

// The value of each of these is its number of layers.
enum class JellyType { None, Jelly1, Jelly2 };
enum class LockType { None, Lock1, Lock2 };
enum class OilType { None, Oil1, Oil2 };

}  // namespace Korvane::Vardelle
