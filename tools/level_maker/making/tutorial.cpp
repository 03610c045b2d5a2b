/*
 * Writes the help values that the level shows, then turns each symbol left to chance ("*") into a
 * fixed colour. FixPieces lists those cells once, and TryToFix fills them one by one with colours
 * that Spoils lets through, starting again from "*" after a dead end. They share the workbench:
 * symbols are read from and written to its writer, so each choice narrows the next.
 */
#include <algorithm>

#include "engine/core/ranges.h"
#include "level_maker/making/workbench.h"

namespace Korvane::Vardelle::LevelMaker {
namespace {

constexpr std::string_view kTaught = "!";
constexpr std::string_view kLit = "!+012345";
constexpr int kAttempts = 1000;

Cells NeighborsOf(CellCoord cell) {
    const auto [row, column] = cell;
    return {{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
}

/// Whether a piece of that colour would complete a line or a square, or join in the taught swap.
bool Spoils(const Workbench& bench, CellCoord cell, const std::string& color) {
    // Reads the symbols as they stand in this attempt. A cell still at "*" equals no colour, so
    // only settled pieces count.
    const auto same = [&](int down, int right) {
        return bench.writer.At("symbol", {cell.row + down, cell.column + right}) == color;
    };
    for (const int way : {-1, 1}) {
        // The cell may be the end or the middle of a line of three; both values of `way` together
        // cover each place in it.
        if (same(way, 0) && (same(2 * way, 0) || same(-way, 0))) return true;
        if (same(0, way) && (same(0, 2 * way) || same(0, -way))) return true;
        if (same(way, 0) && ((same(0, 1) && same(way, 1)) || (same(0, -1) && same(way, -1)))) return true;
    }

    const Cells taught = bench.drawing.Marked(kTaught);
    return std::ranges::any_of(NeighborsOf(cell), [&](CellCoord neighbor) {
        // A neighbour in the taught group answers for the colour marks of the whole group, any
        // other just for its own.
        const Cells takingPart = engine::Holds(taught, neighbor) ? taught : Cells{neighbor};
        return std::ranges::any_of(
            takingPart, [&](CellCoord part) { return !bench.drawing.MarksOf(part, color).empty(); });
    });
}

bool TryToFix(Workbench& bench, const Cells& cells) {
    // Clears what a failed attempt left behind, which Spoils would otherwise count as settled.
    for (const CellCoord cell : cells) bench.writer.Set("symbol", cell, "*");
    for (const CellCoord cell : cells) {
        std::vector<int> colors = bench.palette;
        std::erase_if(colors, [&](int color) { return Spoils(bench, cell, std::to_string(color)); });
        if (colors.empty()) return false;
        bench.writer.Set("symbol", cell, std::to_string(bench.random.Pick(colors)));
    }
    return true;
}

void FixPieces(Workbench& bench) {
    Cells loose = bench.drawing.Select("all");
    // Must be listed before the first attempt, since attempts overwrite the "*" that marks these
    // cells.
    std::erase_if(loose, [&bench](CellCoord cell) { return bench.writer.At("symbol", cell) != "*"; });
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (TryToFix(bench, loose)) return;
    }
    throw std::runtime_error("there are too few colours to fill the board round the tutorial");
}

}  // namespace

void AddTutorial(Workbench& bench, const Word& card) {
    LevelWriter& writer = bench.writer;
    const std::string points = writer.Names(bench.drawing.Select(kTaught), " ");
    writer.AddValue("help", "help_png_begin", card.value);
    if (const Word* booster = bench.plan.Find("booster")) {
        writer.AddValue("help", "helping_magic_gaming", booster->value);
        writer.AddValue("help", "helping_magic_gaming_points", points);
    } else {
        writer.AddValue("help", "help_points", points);
        for (const CellCoord cell : bench.drawing.Marked(kLit)) writer.Set("help_screen", cell, "1");
    }
    FixPieces(bench);
}

}  // namespace Korvane::Vardelle::LevelMaker
