// What spans or joins several cells: walls, currents, portals, sails, seahorses, and what the spawners bring.

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "level_maker/making/workbench.h"

namespace Korvane::Vardelle::LevelMaker {
namespace {

constexpr std::string_view kArrows = "<>^v";
/// One share, where each colour has twenty.
constexpr int kRainRarity = 100;

// Held by its top left cell, with rows growing downwards: {2, 3} with four rows has its LowerLeft
// at {5, 3}.
struct Area {
    CellCoord topLeft;
    int rows = 1;
    int columns = 1;

    CellCoord LowerLeft() const { return {topLeft.row + rows - 1, topLeft.column}; }
    bool Contains(CellCoord cell) const {
        return cell.row >= topLeft.row && cell.row < topLeft.row + rows && cell.column >= topLeft.column &&
               cell.column < topLeft.column + columns;
    }
    // Counts the listed cells inside the rectangle, so the list must hold no cell twice. An area
    // that reaches past the listed cells comes up short, which makes a check of bounds needless.
    bool LiesIn(const Cells& cells) const {
        return std::ranges::count_if(cells, [this](CellCoord cell) { return Contains(cell); }) ==
               rows * columns;
    }
    void TakeFrom(Cells& cells) const {
        std::erase_if(cells, [this](CellCoord cell) { return Contains(cell); });
    }
};

// Names the two cells that a wall parts. On nine rows, '_' at {2, 4} gives "6,4 5,4".
void LayWalls(Workbench& bench, const Word&) {
    for (const CellCoord cell : bench.drawing.Marked("_")) {
        bench.writer.AddLine("bar", bench.writer.Names({cell, {cell.row + 1, cell.column}}, " "));
    }
    for (const CellCoord cell : bench.drawing.Marked("|")) {
        bench.writer.AddLine("bar", bench.writer.Names({cell, {cell.row, cell.column + 1}}, " "));
    }
}

// The cell must carry an arrow, since front() needs one. Comparisons count as 0 or 1: '^' at {3,
// 2} leads to {2, 2}.
CellCoord Downstream(const Drawing& drawing, CellCoord cell) {
    const char arrow = drawing.MarksOf(cell, kArrows).front();
    return {cell.row + (arrow == 'v') - (arrow == '^'), cell.column + (arrow == '>') - (arrow == '<')};
}

void LayCurrents(Workbench& bench, const Word&) {
    Cells left = bench.drawing.Marked(kArrows);
    const auto isSource = [&](CellCoord cell) {
        return std::ranges::none_of(
            left, [&](CellCoord other) { return Downstream(bench.drawing, other) == cell; });
    };
    while (!left.empty()) {
        const auto source = std::ranges::find_if(left, isSource);
        Cells current;
        // Follows the arrows until std::erase finds nothing to take: past the last arrow, or at a
        // cell already in a current. A ring has no source, so it starts at the first cell left.
        for (CellCoord cell = source == left.end() ? left.front() : *source; std::erase(left, cell) > 0;
             cell = Downstream(bench.drawing, cell)) {
            current.push_back(cell);
        }
        // A road is listed against its flow.
        std::ranges::reverse(current);
        bench.writer.AddLine("road", bench.writer.Names(current, ","));
    }
}

/// Joins entrances and exits from left to right. With twice as many exits, each entrance gets two.
void LayPortals(Workbench& bench, const Word& word) {
    const auto leftToRight = [&bench](std::string_view zone) {
        Cells cells = bench.drawing.Select(zone);
        std::ranges::stable_sort(cells, {}, &CellCoord::column);
        return cells;
    };
    // The first letter of a pair names the zone of the entrances and the rest that of the exits,
    // so "ab,cd" joins a to b and c to d.
    for (const std::string_view zones : engine::Split(word.value, ",")) {
        const Cells entrances = leftToRight(zones.substr(0, 1));
        const Cells exits = leftToRight(zones.substr(1));
        if (exits.size() % entrances.size() != 0) throw std::runtime_error("the portals do not pair up");

        for (std::size_t index = 0; index < exits.size(); ++index) {
            // Integer division spreads the exits evenly: two entrances and four exits give the
            // entrances 0, 0, 1, 1.
            const CellCoord entrance = entrances[index * entrances.size() / exits.size()];
            bench.writer.AddLine("from", bench.writer.Names({exits[index], entrance}, " "));
            // Spawners and AddExits search these lists, so portals must be laid before words that
            // ask for spawners. An entrance with two exits is added twice, which makes no
            // difference to a search.
            bench.portalEntrances.push_back(entrance);
            bench.portalExits.push_back(exits[index]);
        }
    }
}

/// A sail over each rectangle of the places, each in a colour of its own.
void LaySails(Workbench& bench, const Word& word) {
    Cells left = bench.drawing.Select(word.places);
    for (std::size_t sails = 0; !left.empty(); ++sails) {
        // Grows to the right first and then down, so three cells above two become two sails. The
        // first cell by itself always fits, so each round takes at least one cell.
        Area area{left.front()};
        while (Area{area.topLeft, 1, area.columns + 1}.LiesIn(left)) ++area.columns;
        while (Area{area.topLeft, area.rows + 1, area.columns}.LiesIn(left)) ++area.rows;
        area.TakeFrom(left);

        // Counts from the back of the palette, while targets and baskets count from its front.
        // With five colours the sixth sail starts over.
        const int color = bench.palette.rbegin()[sails % bench.palette.size()];
        bench.writer.AddLine("covering",
                             fmt::format("{},{},{},{},{}", bench.writer.Name(area.LowerLeft()), area.columns,
                                         area.rows, color, std::lround(word.number.value() * bench.effort)));
    }
}

/// Hides up to so many seahorses under the glass: the largest that fit, in mirrored pairs.
void HideSeahorses(Workbench& bench, const Word& word) {
    struct Size {
        std::string code;
        int rows;
        int columns;
    };
    // Large to small, as the loop below fills the room in this order. The giant must stay first,
    // since the next line drops the first entry.
    std::vector<Size> sizes{{"j", 6, 3}, {"i", 4, 2}, {"b", 2, 4}, {"h", 2, 1}, {"a", 1, 2}};
    if (word.value != "giant") sizes.erase(sizes.begin());

    Cells room = bench.drawing.Select("all");
    // Room is a cell with visible glass, so the glass has to come before the seahorses in the
    // plan.
    std::erase_if(room, [&bench](CellCoord cell) { return bench.writer.At("jelly", cell).empty(); });
    Cells corners = room;
    bench.random.Shuffle(corners);

    int left = word.number.value();
    for (const auto& [code, rows, columns] : sizes) {
        for (const CellCoord corner : corners) {
            const Area area{corner, rows, columns};
            // The mirrored top right corner is the twin's top left. If column 2 mirrors to 6, a
            // seahorse over columns 1 and 2 has its twin over 6 and 7.
            const Area twin{bench.drawing.MirrorOf({corner.row, corner.column + columns - 1}), rows, columns};
            const int apart = std::abs(twin.topLeft.column - corner.column);
            const int count = apart == 0 ? 1 : 2;
            // Refuses pairs that overlap themselves or exceed what is left. The search goes on,
            // since a seahorse that is its own mirror image counts once and may still fit.
            if (count > left || (apart > 0 && apart < columns) || !area.LiesIn(room) || !twin.LiesIn(room)) {
                continue;
            }

            left -= count;
            for (const Area& seahorse : {area, twin}) {
                bench.writer.Set("jelly_bear", seahorse.LowerLeft(), code);
                seahorse.TakeFrom(room);
            }
        }
    }
}

/// A script for the top spawner of each column that the places touch. The number is the move it starts at.
void AddSpawnScript(Workbench& bench, const Word& word) {
    std::set<int> columns;
    for (const CellCoord cell : bench.drawing.Select(word.places)) columns.insert(cell.column);

    const std::string key =
        word.number ? fmt::format("new_cell_data_step_{}", *word.number) : "new_cell_data";
    for (const CellCoord spawner : bench.Spawners()) {
        // Erasing the column lets its first spawner pass and stops later ones, found where the
        // board has gaps. A column without a spawner gets no script.
        if (columns.erase(spawner.column) > 0) {
            bench.writer.AddLine(key, fmt::format("{},{}", bench.writer.Name(spawner), word.value));
        }
    }
}

void AddRain(Workbench& bench, const Word& word) {
    for (const std::string_view kind : engine::Split(word.value, ",")) {
        bench.writer.AddValue("radio", fmt::format("radio_{}", kind), word.number.value_or(kRainRarity));
    }
}

const std::map<std::string_view, void (*)(Workbench&, const Word&)> kFixtures{
    {"walls", LayWalls},          {"currents", LayCurrents},  {"portals", LayPortals}, {"sail", LaySails},
    {"seahorses", HideSeahorses}, {"spawns", AddSpawnScript}, {"rain", AddRain},
};

}  // namespace

// False tells LayBoard that the word is unknown here. Faults inside a fixture are thrown instead.
bool LayFixture(Workbench& bench, const Word& word) {
    if (!kFixtures.contains(word.name)) return false;
    kFixtures.at(word.name)(bench, word);
    return true;
}

}  // namespace Korvane::Vardelle::LevelMaker
