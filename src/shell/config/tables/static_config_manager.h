#pragma once

#include <string>
#include <string_view>

#include "engine/core/string_map.h"

namespace Korvane::Vardelle {
namespace ConfigData {

/// What one store item costs and grants.
struct SKUConfigData {
    std::string id;
    std::string name;
    float usd = 0;
    bool isPack = false;
    int coinAmount = 0;
    int hammerAmount = 0;
    int same = 0;
    int bomb = 0;
    int beforeRainbow = 0;
    int beforeBomb = 0;
    int infiniteLifeTime = 0;  ///< Hours of unlimited lives; -1 is for ever.
};

}  // namespace ConfigData

/// The table of store items.
class StaticConfigManager {
public:
    /// The game's table, read from its asset on first use.
    static const StaticConfigManager& Instance();

    /// Reads comma-separated lines under a line of column names. A bad row is a fault and is skipped.
    explicit StaticConfigManager(std::string_view skuTable);

    /// The item with that store id, or null.
    const ConfigData::SKUConfigData* GetSKUConfigData(std::string_view key) const;

private:
    engine::StringMap<ConfigData::SKUConfigData> SKUDatas;
};

}  // namespace Korvane::Vardelle
