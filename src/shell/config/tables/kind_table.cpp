#include "shell/config/tables/kind_table.h"

namespace Korvane::Vardelle {

std::string KindTable::operator[](ItemType type) const {
    for (const Row& row : rows) {
        // The offset counts from 0 within the row, so with firstNumber 3 the row's second kind
        // gets the suffix 4.
        const int offset = NumberInFamily(row.first, type) - 1;
        if (offset < 0 || offset >= row.count) continue;
        const std::string text{row.text};
        return row.count == 1 ? text : text + std::to_string(row.firstNumber + offset);
    }
    return {};
}

}  // namespace Korvane::Vardelle
