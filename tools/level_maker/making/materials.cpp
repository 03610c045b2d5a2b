// What is laid cell by cell: pieces, obstacles and layers.

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "level_maker/making/workbench.h"

namespace Korvane::Vardelle::LevelMaker {
namespace {

// One kind of piece or layer, with the matrix it goes to. The length of the codes is also the most
// layers it can have.
struct Material {
    std::string_view name;
    std::string_view matrix;
    /// The code for one layer, for two, and so on.
    std::string_view codes;
};

constexpr Material kMaterials[] = {
    {"sandstone", "symbol", "ABCDE"},
    {"inkstone", "symbol", "F"},
    {"coconut", "symbol", "JKOPQ"},
    {"urchin", "symbol", "HI"},
    {"pufferfish", "symbol", "N"},
    {"crab", "symbol", "X"},
    {"nautilus", "symbol", "Y"},
    {"rainbow", "symbol", "8"},
    {"amphora", "move_static_stone", "12345"},
    {"basalt", "hardstone", "12345"},
    {"bowl", "firefly", "123456789"},
    {"glass", "jelly", "12"},
    {"ink", "oil", "12"},
    {"chain", "lock", "12"},
    {"bubble", "moveoil", "12345"},
    {"grass", "footcloth", "1"},
};

const std::map<std::string_view, std::string> kTools{
    {"row", "1"}, {"column", "2"}, {"bomb", "4"}, {"jellyfish", "6"}, {"egg", "11"}};

/// Two by two cells, named in the lower left one.
const std::map<std::string_view, std::string> kBlocks{{"keg", "G"}, {"pearl", "M"}};

/// Gives the piece one of the level's colours, unless it is drawn with one. The colours are mirrored, and
/// never line up.
void FixColor(Workbench& bench, const std::string& symbols, CellCoord cell) {
    // Symbols other than "*" stay, so a colour or piece that is already there wins.
    const std::string drawn = bench.writer.At(symbols, cell);
    if (!drawn.empty() && drawn != "*") return;
    // Moves on two colours for a row and one for a step from the side: with five colours, row 1
    // and a FromSide of 2 give entry 4.
    const int color = bench.palette[(2 * cell.row + bench.drawing.FromSide(cell)) % bench.palette.size()];
    bench.writer.Set(symbols, cell, std::to_string(color));
}

void LayBlocks(Workbench& bench, Cells cells, const std::string& code) {
    while (!cells.empty()) {
        // Takes the first cell for a block's top left, so the cells must come row by row from the
        // left. Two by three cells give one block and two cells left over, which throws.
        const int top = cells.front().row, left = cells.front().column;
        const auto isPart = [&](CellCoord cell) {
            return cell.row <= top + 1 && (cell.column == left || cell.column == left + 1);
        };
        if (std::erase_if(cells, isPart) != 4) throw std::runtime_error("a block needs two by two cells");
        // The other three cells keep the symbols they had.
        bench.writer.Set("symbol", {top + 1, left}, code);
    }
}

void LayMines(Workbench& bench, const Cells& cells, int moves) {
    for (const CellCoord cell : cells) {
        FixColor(bench, "symbol", cell);
        // More effort means fewer moves: 12 become 10 at an effort of 1.2.
        bench.writer.Set("timer", cell, std::to_string(std::lround(moves / bench.effort)));
    }
}

/// Baskets bring wanted colours: the first on the left, and the second, if one is wanted, on the right.
void LayBaskets(Workbench& bench, const Cells& cells) {
    // AddTargets hands the palette's first entries to the "color" targets in turn, and the baskets
    // must agree with it. A middle column counts as left.
    const bool twoColors = std::ranges::count(bench.plan.targets, "color", &Word::name) > 1;
    for (const CellCoord cell : cells) {
        const bool onRight = cell.column > bench.drawing.MirrorOf(cell).column;
        bench.writer.Set("factory_symbol", cell, std::to_string(bench.palette[twoColors && onRight ? 1 : 0]));
    }
}

}  // namespace

bool LayMaterial(Workbench& bench, const Word& word) {
    const std::string_view prefix = word.name.starts_with(kHidden) ? kHidden : "";
    const std::string_view name = std::string_view{word.name}.substr(prefix.size());
    const auto matrix = [prefix](std::string_view key) { return fmt::format("{}{}", prefix, key); };
    // A function, so that places are looked up just for words that belong here. Others go on to
    // LayFixture.
    const auto cells = [&] { return bench.drawing.Select(word.places); };

    if (const auto* material = std::ranges::find(kMaterials, name, &Material::name);
        material != std::end(kMaterials)) {
        const int most = static_cast<int>(material->codes.size());
        // The clamp keeps at least one layer: glass planned with 1 still gets "1" at two layers
        // fewer, and with 2 it stops at "2" at two more.
        const int layers = std::clamp(word.number.value_or(1) + bench.moreLayers, 1, most);
        for (const CellCoord cell : cells()) {
            bench.writer.Set(matrix(material->matrix), cell, {material->codes[layers - 1]});
        }
    } else if (kTools.contains(name)) {
        for (const CellCoord cell : cells()) {
            FixColor(bench, matrix("symbol"), cell);
            bench.writer.Set(matrix("tool"), cell, kTools.at(name));
        }
    } else if (kBlocks.contains(word.name)) {
        // This and the words below are matched with their prefix, so they have no hidden form.
        LayBlocks(bench, cells(), kBlocks.at(word.name));
    } else if (word.name == "mine") {
        LayMines(bench, cells(), word.number.value());
    } else if (word.name == "basket") {
        LayBaskets(bench, cells());
    } else {
        return false;
    }
    return true;
}

}  // namespace Korvane::Vardelle::LevelMaker
