/*
 * Holds a drawn board as rows of words and turns names of places into lists of cells. `Select`
 * splits an expression into marks and motifs, and both go through `Where`, which walks the board
 * in reading order and offers only real cells to a test. Motifs are thus free to look at
 * neighbours without first checking the cell itself. Rows must all be added before cells are
 * selected, since mirrors, halves and edges depend on the final size.
 */
#include "level_maker/making/drawing.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace Korvane::Vardelle::LevelMaker {
namespace {

// A cell at the edge is never inner, because `HasCell` is false off the board. Diagonal neighbours
// do not count.
bool IsInner(const Drawing& board, CellCoord cell) {
    const auto [row, column] = cell;
    return board.HasCell({row - 1, column}) && board.HasCell({row + 1, column}) &&
           board.HasCell({row, column - 1}) && board.HasCell({row, column + 1});
}

/// Patterns that suit any shape.
using Motif = bool (*)(const Drawing& board, CellCoord cell);
const std::map<std::string_view, Motif> kMotifs{
    {"all", [](const Drawing&, CellCoord) { return true; }},
    {"inner", IsInner},
    {"rim", [](const Drawing& board, CellCoord cell) { return !IsInner(board, cell); }},
    {"low", [](const Drawing& board, CellCoord cell) { return cell.row >= board.Rows() / 2; }},
    {"floor",
     [](const Drawing& board, CellCoord cell) {
         // True above a hole as well as in the last row, so a board with gaps has several floors.
         return !board.HasCell({cell.row + 1, cell.column});
     }},
    {"chequer",
     [](const Drawing& board, CellCoord cell) { return (cell.row + board.FromSide(cell)) % 2 == 0; }},
    {"stripes", [](const Drawing& board, CellCoord cell) { return board.FromSide(cell) % 2 == 1; }},
};

}  // namespace

void Drawing::AddRow(std::vector<std::string> row) {
    // The first row sets the width for all that follow.
    if (!rows.empty() && row.size() != rows.front().size()) {
        throw std::runtime_error(fmt::format("the row has {} cells, not {}", row.size(), Columns()));
    }
    rows.push_back(std::move(row));
}

bool Drawing::HasCell(CellCoord cell) const {
    // The bounds are tested first, as they guard the indexing in the last term.
    return cell.row >= 0 && cell.row < Rows() && cell.column >= 0 && cell.column < Columns() &&
           rows[cell.row][cell.column] != ".";
}

int Drawing::FromSide(CellCoord cell) const {
    // On a board 8 wide the columns count 0, 1, 2, 3, 3, 2, 1, 0, so "stripes" takes columns 1, 3,
    // 4 and 6.
    return std::min(cell.column, MirrorOf(cell).column);
}

std::string Drawing::MarksOf(CellCoord cell, std::string_view marks) const {
    std::string found = HasCell(cell) ? rows[cell.row][cell.column] : "";
    std::erase_if(found, [marks](char mark) { return marks.find(mark) == marks.npos; });
    return found;
}

template <class Test>
Cells Drawing::Where(Test test) const {
    Cells cells;
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column) {
            if (HasCell({row, column}) && test(CellCoord{row, column})) cells.push_back({row, column});
        }
    }
    return cells;
}

Cells Drawing::Marked(std::string_view marks) const {
    return Where([&](CellCoord cell) { return !MarksOf(cell, marks).empty(); });
}

Cells Drawing::Select(std::string_view places) const {
    // The set drops cells that several places share and puts the rest back in order: "a+rim"
    // yields a marked rim cell once.
    std::set<CellCoord> selected;
    for (const std::string_view place : engine::Split(places, "+")) {
        Cells cells;
        if (place.size() == 1) cells = Marked(place);
        if (kMotifs.contains(place)) {
            cells = Where([&](CellCoord cell) { return kMotifs.at(place)(*this, cell); });
        }
        // Catches a misspelt name, a mark that no cell carries, and a motif that does not fit,
        // such as "inner" on a board of two rows.
        if (cells.empty()) throw std::runtime_error(fmt::format("there is no place \"{}\"", place));
        selected.insert(cells.begin(), cells.end());
    }
    return {selected.begin(), selected.end()};
}

}  // namespace Korvane::Vardelle::LevelMaker
