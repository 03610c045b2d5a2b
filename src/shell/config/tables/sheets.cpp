/*
 * Keeps the configuration sheets as per-game tables, one for each pair of key and row type. Load
 * only parses the asset; its result has to go through Deserialize before the lookups find rows.
 * Deserialize files each list under the member that serves as its key.
 */
#include "shell/config/tables/sheets.h"

#include "engine/core/per_game.h"
#include "shell/config/json_asset.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::string_view kPath = "Config/SerializableSet";

// The types alone select the table, so filing and lookup meet in the same map only if they name
// the same Key and Row.
template <class Key, class Row>
engine::OrderedMap<Key, Row>& Table() {
    return engine::PerGame<engine::OrderedMap<Key, Row>>();
}

template <class Key, class Row>
void File(const std::vector<Row>& rows, Key Row::*key) {
    auto& table = Table<Key, Row>();
    // Clearing first lets a second call replace the rows instead of reporting them all as
    // repeated. References to earlier rows don't survive it.
    table.clear();
    for (const Row& row : rows) {
        if (table.contains(row.*key)) {
            engine::ReportFault("{}: the key {} is repeated", kPath, row.*key);
        } else {
            table[row.*key] = row;
        }
    }
}

}  // namespace

// Unlike the variant with defaults, this macro makes the JSON library throw when a field is
// missing, so each row must spell out all of its fields.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ItemsSheet, ItemID, ItemType, SpriteName, LayerCount, Color)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NodeLayerSymbolsSheet, ID, Name, Path)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ScreenRadioTableSheet, RadioKey, ItemType)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SerializableSet, Itemss, NodeLayerSymbolss, ScreenRadioTables)

const engine::OrderedMap<unsigned, ItemsSheet>& ItemsSheet::GetDictionary() {
    return Table<unsigned, ItemsSheet>();
}

const engine::OrderedMap<unsigned, NodeLayerSymbolsSheet>& NodeLayerSymbolsSheet::GetDictionary() {
    return Table<unsigned, NodeLayerSymbolsSheet>();
}

const NodeLayerSymbolsSheet& NodeLayerSymbolsSheet::Get(unsigned id) {
    return GetDictionary().at(id);
}

const engine::OrderedMap<std::string, ScreenRadioTableSheet>& ScreenRadioTableSheet::GetDictionary() {
    return Table<std::string, ScreenRadioTableSheet>();
}

const ScreenRadioTableSheet& ScreenRadioTableSheet::Get(const std::string& radioKey) {
    return GetDictionary().at(radioKey);
}

SerializableSet SerializableSet::Load() {
    return LoadJsonAsset<SerializableSet>(kPath);
}

void Deserializer::Deserialize(const SerializableSet& set) {
    File(set.Itemss, &ItemsSheet::ItemID);
    File(set.NodeLayerSymbolss, &NodeLayerSymbolsSheet::ID);
    File(set.ScreenRadioTables, &ScreenRadioTableSheet::RadioKey);
}

}  // namespace Korvane::Vardelle
