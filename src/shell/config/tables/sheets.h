#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"

// The configuration sheets. Each row type has one table, which is empty until start-up has called
// `Deserializer::Deserialize`. `Get` throws std::out_of_range for a key that is not there.
namespace Korvane::Vardelle {

/// A sort of piece.
struct ItemsSheet {
    unsigned ItemID = 0;
    std::string ItemType;
    std::string SpriteName;
    unsigned LayerCount = 0;
    unsigned Color = 0;

    static const engine::OrderedMap<unsigned, ItemsSheet>& GetDictionary();
};

/// A layer of a cell, by its number in `IDs`, and the template that it is made from.
struct NodeLayerSymbolsSheet {
    unsigned ID = 0;
    std::string Name;
    std::string Path;

    static const engine::OrderedMap<unsigned, NodeLayerSymbolsSheet>& GetDictionary();
    static const NodeLayerSymbolsSheet& Get(unsigned id);
};

/// A key that a level's [radio] section may use, and the name of the kind that it weights.
struct ScreenRadioTableSheet {
    std::string RadioKey;
    std::string ItemType;

    static const engine::OrderedMap<std::string, ScreenRadioTableSheet>& GetDictionary();
    static const ScreenRadioTableSheet& Get(const std::string& radioKey);
};

/// The rows of all three sheets.
struct SerializableSet {
    std::vector<ItemsSheet> Itemss;
    std::vector<NodeLayerSymbolsSheet> NodeLayerSymbolss;
    std::vector<ScreenRadioTableSheet> ScreenRadioTables;

    /// Reads "Config/SerializableSet". When it cannot be read, that is a fault and there are no rows.
    static SerializableSet Load();
};

namespace Deserializer {

/// Replaces the tables by the rows of `set`. A row that repeats a key is a fault and is skipped.
void Deserialize(const SerializableSet& set);

}  // namespace Deserializer
}  // namespace Korvane::Vardelle
