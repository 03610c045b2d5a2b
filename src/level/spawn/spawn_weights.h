#pragma once

#include <string>
#include <vector>

namespace Korvane::Vardelle {

/// One entry of a level's [radio] section. The higher the value, the rarer the kind.
struct SpawnWeight {
    std::string key;
    int value;

    bool operator==(const SpawnWeight&) const = default;
};

/// In the order of the weight-key sheet.
using SpawnWeights = std::vector<SpawnWeight>;

}  // namespace Korvane::Vardelle
