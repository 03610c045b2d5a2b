/*
 * Feeds small letter grids to GetMatchResult and compares the shapes it finds, written out as
 * text. GridOf turns the rows into colours and Describe turns a shape back into a string, so a
 * whole result can be compared at once. The order of shapes and of cells within them is part of
 * what is checked.
 */
#include "board/core/matching/match_util.h"

#include <array>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Korvane::Vardelle::MatchUtil {
namespace {

// The width comes from the first row, so there must be one and the others must be at least as
// long. A letter's character code serves as its colour; a dot leaves the cell unset.
ColorGrid GridOf(const std::vector<std::string>& rows) {
    ColorGrid grid{static_cast<int>(rows.size()), static_cast<int>(rows[0].size())};
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) {
            if (rows[row][column] != '.') grid.Set({row, column}, rows[row][column]);
        }
    }
    return grid;
}

/// "Line 00 01 02 + 03": the kind, the shape's cells as row and column, and its expansion.
std::string Describe(const MatchResult& shape) {
    // Indexed by the value of matchType, so the names must stay in the enum's order.
    constexpr std::array kNames{"None", "Normal", "Line", "Butterfly", "Bomb", "Same"};
    std::string text = kNames[static_cast<int>(shape.matchType)];
    for (const CellCoord cell : shape.matchedPoints) text += fmt::format(" {}{}", cell.row, cell.column);
    if (!shape.matchedExpandPoints.empty()) text += " +";
    for (const CellCoord cell : shape.matchedExpandPoints) {
        text += fmt::format(" {}{}", cell.row, cell.column);
    }
    return text;
}

TEST(MatchFinder, FindsEachShapeWithItsCellsInOrder) {
    const struct {
        std::vector<std::string> rows;
        std::vector<std::string> shapes;
    } cases[] = {
        {{"abab", "baba"}, {}},
        {{"aa.aa"}, {}},
        {{"aaab", "..ab", "...b"}, {"Normal 00 01 02", "Normal 03 13 23"}},
        {{"aaaa"}, {"Line 00 01 02 + 03"}},
        {{"a", "a", "a", "a"}, {"Line 00 10 20 + 30"}},
        {{"aaaaaa"}, {"Same 00 01 02 03 04 05"}},
        {{"aaaaa", "..a..", "..a.."}, {"Same 00 01 02 03 04 + 12 22"}},
        {{"..a", "..a", "aaa"}, {"Bomb 22 21 20 12 02"}},
        {{"aaa", ".a.", ".a."}, {"Bomb 01 00 02 11 21"}},
        {{"aaa", "aaa"}, {"Butterfly 00 11 10 01 + 12 02"}},
        {{"aaa", "aaa", "aaa"}, {"Bomb 00 01 02 10 20", "Butterfly 11 22 21 12 + 01 10 20 02"}},
    };
    // In the last case the bomb takes the top row and left column, 00 01 02 10 20. The square left
    // over, 11 22 21 12, still expands into 01 10 20 02, so an expansion may name cells that
    // another shape has matched.
    for (const auto& [rows, shapes] : cases) {
        std::vector<std::string> found;
        for (const MatchResult& shape : GetMatchResult(GridOf(rows))) found.push_back(Describe(shape));
        EXPECT_EQ(found, shapes) << testing::PrintToString(rows);
    }
}

}  // namespace
}  // namespace Korvane::Vardelle::MatchUtil
