/*
 * Parses the store's comma-separated table into rows by store id. The constructor splits the text
 * into lines, takes the first as column names and passes each later line through ReadRow and
 * ReadCell. These signal a bad row by throwing std::invalid_argument, which the constructor
 * catches per line, so one bad row doesn't cost the others.
 */
#include "shell/config/tables/static_config_manager.h"

#include <span>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/text.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

using ConfigData::SKUConfigData;

/// The whole-number columns whose cells may be left empty.
constexpr std::pair<std::string_view, int SKUConfigData::*> kOptionalCounts[] = {
    {"Hammer", &SKUConfigData::hammerAmount},
    {"Same", &SKUConfigData::same},
    {"Bomb", &SKUConfigData::bomb},
    {"BeforeRainbow", &SKUConfigData::beforeRainbow},
    {"BeforeBomb", &SKUConfigData::beforeBomb},
    {"InfiniteLifeTime", &SKUConfigData::infiniteLifeTime},
};

template <class Number>
Number Require(std::optional<Number> number, std::string_view column) {
    if (!number) throw std::invalid_argument(fmt::format("{} is not a number", column));
    return *number;
}

// Columns are matched by name, so their order is free and an unknown column is ignored.
void ReadCell(SKUConfigData& row, std::string_view column, std::string_view cell) {
    if (column == "SKUID") row.id = cell;
    if (column == "Name") row.name = cell;
    if (column == "USD") row.usd = Require(engine::ParseFloat(cell), column);
    // Any text but "0" counts as true, even "false"; an empty cell is false.
    if (column == "IsPack") row.isPack = !cell.empty() && cell != "0";
    if (column == "CoinAmount") row.coinAmount = Require(engine::ParseInt(cell), column);
    for (const auto& [name, count] : kOptionalCounts) {
        // An empty cell leaves the count at its default of 0 and never reaches Require.
        if (column == name && !cell.empty()) row.*count = Require(engine::ParseInt(cell), column);
    }
}

std::vector<std::string_view> Cells(std::string_view line) {
    // The constructor trims only the ends of the whole text, so with Windows line ends the inner
    // lines still carry a '\r', which would otherwise stick to the last column's name or cell.
    if (line.ends_with('\r')) line.remove_suffix(1);
    return engine::Split(line, ",");
}

SKUConfigData ReadRow(std::span<const std::string_view> columns, std::span<const std::string_view> cells) {
    // This keeps columns[k] in range below. A shorter row is accepted, and its missing cells keep
    // their defaults.
    if (cells.size() > columns.size()) throw std::invalid_argument("it has more cells than the header");
    SKUConfigData row;
    for (std::size_t k = 0; k < cells.size(); ++k) ReadCell(row, columns[k], cells[k]);
    if (row.id.empty()) throw std::invalid_argument("it has no SKUID");
    return row;
}

StaticConfigManager ReadSKUCofig() {
    const auto* asset = engine::Load<engine::TextAsset>(Configure::StaticConfigPath::SKU);
    // A missing asset is read as empty text, which leaves the table without items.
    return StaticConfigManager{asset ? asset->text : ""};
}

}  // namespace

const StaticConfigManager& StaticConfigManager::Instance() {
    return engine::Cached(ReadSKUCofig);
}

StaticConfigManager::StaticConfigManager(std::string_view skuTable) {
    const auto lines = engine::Split(engine::Trim(skuTable), "\n");
    const auto columns = Cells(lines.front());
    for (std::size_t k = 1; k < lines.size(); ++k) {
        try {
            const SKUConfigData row = ReadRow(columns, Cells(lines[k]));
            // A row enters the map only once it has been read in full. For a repeated id the first
            // row stays.
            if (!SKUDatas.emplace(row.id, row).second) throw std::invalid_argument("its SKUID is repeated");
        } catch (const std::invalid_argument& error) {
            engine::ReportFault("{}: line {} is skipped: {}", Configure::StaticConfigPath::SKU, k + 1,
                                error.what());
        }
    }
}

// The pointer leads into this object's own map, so it is valid only as long as the manager lives.
const SKUConfigData* StaticConfigManager::GetSKUConfigData(std::string_view key) const {
    const auto found = SKUDatas.find(key);
    return found == SKUDatas.end() ? nullptr : &found->second;
}

}  // namespace Korvane::Vardelle
