/*
 * Finds groups of equal colour on a scratch copy of the colour grid, in two phases. First the
 * shapes are tried from strongest to weakest, and the cells of a found shape are blanked so that
 * no other shape is built from them. Then the found shapes, in the same order, get their cells
 * back and grow along adjoining lines. Both phases rest on runs, the counts of equal cells in the
 * four directions from a cell, which leave out the cell itself.
 */
#include "board/core/matching/match_util.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace Korvane::Vardelle::MatchUtil {
namespace {

using Points = std::vector<CellCoord>;

/// The cells of one colour that follow a cell without a break in one direction.
struct Run {
    CellCoord step;
    int length = 0;

    Run UpTo(int most) const { return {step, std::min(length, most)}; }
};

struct Runs {
    Run up, down, left, right;

    int Vertical() const { return up.length + down.length; }
    int Horizontal() const { return left.length + right.length; }
};

CellCoord Along(CellCoord from, CellCoord step, int distance) {
    return {from.row + step.row * distance, from.column + step.column * distance};
}

Runs RunsFrom(const ColorGrid& grid, CellCoord cell, int color) {
    const auto measure = [&](CellCoord step) {
        // The walk has no bounds test of its own; it relies on `At` giving something other than
        // `color` beyond the edge. `color` must therefore be a real colour and not `kNoColor`.
        Run run{step};
        while (grid.At(Along(cell, step, run.length + 1)) == color) ++run.length;
        return run;
    };
    return {measure({-1, 0}), measure({1, 0}), measure({0, -1}), measure({0, 1})};
}

/// Appends the cells of each run, nearest first.
void Append(Points& points, CellCoord from, std::initializer_list<Run> runs) {
    for (const Run& run : runs) {
        for (int distance = 1; distance <= run.length; ++distance) {
            points.push_back(Along(from, run.step, distance));
        }
    }
}

// Each shape test gives the shape's cells, or none.

Points GetSameMatch(const ColorGrid&, CellCoord cell, const Runs& runs) {
    // Four others in line mean five in a row, as the cell itself isn't counted.
    if (runs.Horizontal() < 4 && runs.Vertical() < 4) return {};
    Points points{cell};
    // A crossing line joins only with three others or more. A shorter one is left for the
    // expansion: in a row of five with two cells above one of them, those two come in later.
    if (runs.Vertical() >= 3) Append(points, cell, {runs.up, runs.down});
    if (runs.Horizontal() >= 3) Append(points, cell, {runs.left, runs.right});
    return points;
}

Points GetBombMatch(const ColorGrid&, CellCoord cell, const Runs& runs) {
    // Two others both ways make an L, a T or a cross, and it is found only from the cell where the
    // lines meet.
    if (runs.Horizontal() < 2 || runs.Vertical() < 2) return {};
    Points points{cell};
    Append(points, cell, {runs.left, runs.right, runs.up, runs.down});
    return points;
}

Points GetButterflyMatch(const ColorGrid& grid, CellCoord cell, const Runs& runs) {
    // The cell is taken as the top left corner of a two by two block, so the other three corners
    // of the same block don't find it.
    const CellCoord opposite{cell.row + 1, cell.column + 1};
    if (runs.right.length == 0 || runs.down.length == 0 || grid.At(opposite) != grid.At(cell)) return {};
    return {cell, opposite, {opposite.row, cell.column}, {cell.row, opposite.column}};
}

/// A straight shape takes two cells to a side at most; the expansion brings in the rest.
Points GetStraightMatch(CellCoord cell, const Runs& runs, int othersNeeded) {
    if (runs.Horizontal() < othersNeeded && runs.Vertical() < othersNeeded) return {};
    Points points{cell};
    // When both directions are equally long, the horizontal one is taken.
    if (runs.Vertical() > runs.Horizontal()) {
        Append(points, cell, {runs.up.UpTo(2), runs.down.UpTo(2)});
    } else {
        // In a row of four, the leftmost cell has three to its right and passes the test for a
        // line, but the cut to two leaves the fourth cell out of the shape. The expansion reaches
        // it from the third.
        Append(points, cell, {runs.left.UpTo(2), runs.right.UpTo(2)});
    }
    return points;
}

Points GetLineMatch(const ColorGrid&, CellCoord cell, const Runs& runs) {
    return GetStraightMatch(cell, runs, 3);
}

Points GetNormalMatch(const ColorGrid&, CellCoord cell, const Runs& runs) {
    return GetStraightMatch(cell, runs, 2);
}

struct ShapeTest {
    MatchType type;
    Points (*find)(const ColorGrid&, CellCoord, const Runs&);
};

// The order matters because a strong shape also passes weaker tests: five in a row would satisfy
// `Line` and `Normal` as well.
constexpr std::array<ShapeTest, 5> kShapesByPrecedence{{
    {MatchType::Same, GetSameMatch},
    {MatchType::Bomb, GetBombMatch},
    {MatchType::Butterfly, GetButterflyMatch},
    {MatchType::Line, GetLineMatch},
    {MatchType::Normal, GetNormalMatch},
}};

/// The cells from which any shape can start: those with two neighbours in line or a corner of their colour.
Points Candidates(const ColorGrid& grid) {
    Points cells;
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) {
            const int color = grid.At({row, column});
            if (color == ColorGrid::kNoColor) continue;
            const Runs runs = RunsFrom(grid, {row, column}, color);
            // One neighbour to the right and one below already give 2, which lets the corner of a
            // block through.
            if (runs.Horizontal() + runs.Vertical() >= 2) cells.push_back({row, column});
        }
    }
    return cells;
}

bool IsValidExpandPoint(const ColorGrid& grid, CellCoord point) {
    // A cell that merely touches the shape, with no line of three through it, fails here.
    const Runs runs = RunsFrom(grid, point, grid.At(point));
    return runs.Vertical() >= 2 || runs.Horizontal() >= 2;
}

/// Puts the shape's cells back on the grid, where the shapes after it see them, and keeps only those cells of
/// its expansion that then lie on a line.
void ExtractInvalidPoints(ColorGrid& grid, MatchResult& shape) {
    // The cells must be back before the filter runs, since a line through an expansion cell
    // usually passes through the shape. The fourth cell of a row of four counts its three
    // neighbours only now.
    for (const CellCoord point : shape.matchedPoints) grid.Set(point, shape.color);
    std::erase_if(shape.matchedExpandPoints,
                  [&](CellCoord point) { return !IsValidExpandPoint(grid, point); });
}

void ExpandMatchArea(ColorGrid& grid, MatchResult& shape) {
    for (const CellCoord point : shape.matchedPoints) {
        // The shape's own cells are still blank here, so the runs stop at them and the expansion
        // doesn't list them again.
        const Runs runs = RunsFrom(grid, point, shape.color);
        Append(shape.matchedExpandPoints, point, {runs.up, runs.down, runs.left, runs.right});
    }
    ExtractInvalidPoints(grid, shape);
}

}  // namespace

// The grid is taken by value, so blanking cells leaves the caller's grid as it was.
std::vector<MatchResult> GetMatchResult(ColorGrid grid) {
    std::vector<MatchResult> shapes;
    const Points candidates = Candidates(grid);
    for (const ShapeTest& test : kShapesByPrecedence) {
        for (const CellCoord cell : candidates) {
            const int color = grid.At(cell);
            // The candidates were gathered once from the full grid, so a cell may have gone to an
            // earlier shape since then.
            if (color == ColorGrid::kNoColor) continue;
            Points points = test.find(grid, cell, RunsFrom(grid, cell, color));
            if (points.empty()) continue;
            for (const CellCoord taken : points) grid.Set(taken, ColorGrid::kNoColor);
            shapes.push_back({test.type, color, std::move(points)});
        }
    }
    // Growth waits until every shape is found, so an expansion can't use up cells that a weaker
    // shape needs. Shapes can still share cells: one expanded later sees those of the earlier ones
    // and may run into them.
    for (MatchResult& shape : shapes) ExpandMatchArea(grid, shape);
    return shapes;
}

}  // namespace Korvane::Vardelle::MatchUtil
