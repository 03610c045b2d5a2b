#pragma once

#include <span>
#include <string>
#include <string_view>

#include "pieces/item_type.h"

namespace Korvane::Vardelle {

/// A fixed table from piece kind to a path or name.
class KindTable {
public:
    /// One kind and its text, or `count` kinds in a row whose texts end in a number that rises with them.
    struct Row {
        ItemType first;
        std::string_view text;
        int count = 1;
        int firstNumber = 0;
    };

    constexpr explicit KindTable(std::span<const Row> rows) : rows(rows) {}

    /// The kind's text; empty when the table has none.
    std::string operator[](ItemType type) const;

private:
    std::span<const Row> rows;
};

}  // namespace Korvane::Vardelle
