#pragma once

#include <string>

namespace Korvane::Vardelle {

/// One row of the leaderboard as the host sends it. The rank and the score are decimal numbers.
struct RankItemData {
    std::string userName;
    std::string rank;
    std::string score;
    std::string imageUrl;
    std::string playerId;

    bool operator==(const RankItemData&) const = default;
};

}  // namespace Korvane::Vardelle
