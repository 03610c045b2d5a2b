#pragma once

#include <map>
#include <string>

namespace Ambervale {

/// One row of the item table: something that a task can count.
struct ItemData {
    int id = 0;
    std::string name;
    std::string type;
    int kind = 0;
    int life = 0;
    int color = 0;
    int maxLife = 0;
    int remain = 0;
};

}  // namespace Ambervale

namespace Korvane::Vardelle::Data {

/// The item table by id, read from "Config/ItemInfo" on first use.
const std::map<int, Ambervale::ItemData>& ItemDatas();

}  // namespace Korvane::Vardelle::Data
