/*
 * Turns a JSON object whose keys are ids written as text into a map ordered by number, which one
 * cached read serves to later callers.
 */
#include "shell/config/tables/data.h"

#include "engine/core/per_game.h"
#include "engine/core/text.h"
#include "shell/config/json_asset.h"

namespace Ambervale {
// A field that is absent from the JSON keeps its default from ItemData instead of failing the
// read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemData, id, name, type, kind, life, color, maxLife, remain)
}

namespace Korvane::Vardelle::Data {
namespace {

std::map<int, Ambervale::ItemData> ReadItemDatas() {
    constexpr std::string_view kPath = "Config/ItemInfo";
    std::map<int, Ambervale::ItemData> items;
    for (const auto& [key, item] : LoadJsonAsset<std::map<std::string, Ambervale::ItemData>>(kPath)) {
        if (const auto id = engine::ParseInt(key)) {
            // The object's key decides the id, not the row's own id field. If two keys parse to
            // the same number, emplace keeps the first.
            items.emplace(*id, item);
        } else {
            engine::ReportFault("{}: \"{}\" is no item id", kPath, key);
        }
    }
    return items;
}

}  // namespace

const std::map<int, Ambervale::ItemData>& ItemDatas() {
    return engine::Cached(ReadItemDatas);
}

}  // namespace Korvane::Vardelle::Data
