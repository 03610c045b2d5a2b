#pragma once

#include <cstdint>
#include <string_view>

#include "headless/game/headless_game.h"

namespace Korvane::Vardelle::Playtest {

/// A record that a monkey starts from.
struct StartingSave {
    std::string_view name;
    int level = 1;
    /// The game was closed after the win of that level and before its star flow.
    bool won = false;
    /// Without coins, lives or stock; nor does the host ever sell this player anything.
    bool poor = false;

    void WriteTo(GameData& data) const;
};

/// Consecutive seeds go through all saves. Their number is odd, so each meets both odd and even seeds.
const StartingSave& SaveFor(std::uint64_t seed);

}  // namespace Korvane::Vardelle::Playtest
