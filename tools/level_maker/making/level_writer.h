#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "level/loader/read_level.h"
#include "level/model/cell_coord.h"

namespace Korvane::Vardelle::LevelMaker {

/// The keys of the hidden layer's matrices are those of the visible ones with this in front.
inline constexpr std::string_view kHidden = "hidden-";

/// Gathers the parts of a level and writes its texts. It knows the format's syntax and nothing of design.
class LevelWriter {
public:
    LevelWriter(int rows, int columns) : rows(rows), columns(columns) {}

    /// One field of the matrix `key`. A matrix in which nothing is set is not written.
    void Set(std::string_view key, CellCoord cell, std::string code);
    /// Empty where nothing is set.
    std::string At(std::string_view key, CellCoord cell) const;

    /// One more line of the `[screen]` section `key`.
    void AddLine(const std::string& key, std::string line) { lists[key].push_back(std::move(line)); }

    /// "[key]value[key]" inside a top-level section, or outside them all when `section` is empty.
    void AddValue(const std::string& section, std::string_view key, std::string_view value);
    void AddValue(const std::string& section, std::string_view key, int value);
    /// A key that counts by being named.
    void AddSwitch(const std::string& section, std::string_view key);

    /// "row,column", with the row counted from the bottom.
    std::string Name(CellCoord cell) const;
    std::string Names(const std::vector<CellCoord>& cells, std::string_view separator) const;

    LevelText Text() const;

private:
    /// Those that belong in `section`, with `prefix` in front of their keys.
    std::string Matrices(std::string_view section, std::string_view prefix = "") const;
    std::string ValuesOf(const std::string& section) const;

    int rows;
    int columns;
    std::map<std::string, std::map<CellCoord, std::string>, std::less<>> matrices;
    std::map<std::string, std::vector<std::string>> lists;
    std::map<std::string, std::string> values;
};

}  // namespace Korvane::Vardelle::LevelMaker
