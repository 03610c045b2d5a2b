#pragma once

namespace Korvane::Vardelle {

/// The boosters that a player can use inside a level.
enum class BoosterType {
    None,
    SingleDestroy,  ///< The hammer.
    BombDestroy,
    SameDestroy,  ///< Clears one colour.
};

}  // namespace Korvane::Vardelle
