#pragma once

#include <string>
#include <vector>

namespace Korvane::Vardelle::StaticData {

/// What one red chest takes and holds. A reward is the name of a `VideoRewardType`.
struct StarTaskInfo {
    int index = 0;
    int requiredStar = 0;
    std::vector<std::string> rewards;
};

/// The chest that follows `starTaskLevel` opened ones. A row that the table lacks is served by the next, and
/// by the last beyond its end.
const StarTaskInfo& StarTaskAt(int starTaskLevel);

}  // namespace Korvane::Vardelle::StaticData
