/*
 * Builds the text of a random level from a seed. Mix draws the size and the basic numbers, gives
 * each listed mechanic its chance to write into the piece grid, the layers or the targets, and
 * then joins it all into text. The mechanics share one set of claimed cells, through which the
 * scattering ones keep off each other, so the order in which they run matters. Row 0 is the top in
 * the grids, while written cells count rows from the bottom.
 */
#include "playtest/random_board.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "headless/game/level_sketch.h"
#include "level/model/cell_coord.h"

namespace Korvane::Vardelle::Playtest {
namespace {

using Grid = std::vector<std::vector<std::string>>;

/// The top rows are left alone, so that there is always somewhere to move.
constexpr int kFreeRows = 2;

class BoardMixer {
public:
    explicit BoardMixer(std::uint64_t seed) : random(seed), rows(Between(5, 9)), columns(Between(5, 9)) {}

    LevelText Mix() {
        level.colors = Between(4, 6);
        level.moves = Between(8, 25);
        level.seconds = OneIn(8) ? Between(20, 60) : 0;
        level.chargeNeeded = Between(60, 300);
        // Set before the mechanics run, as some of them append to the targets. With 4 colours the
        // name runs from s0 to s3.
        level.targets = Target(fmt::format("s{}", Between(0, level.colors - 1)), Between(5, 40));

        // Earlier entries get first pick of the cells, and Road needs the holes to be there
        // already. Specials stands twice and so has two chances.
        constexpr std::array kMechanics{
            &BoardMixer::Holes,     &BoardMixer::Specials, &BoardMixer::Specials, &BoardMixer::Obstacles,
            &BoardMixer::Chocolate, &BoardMixer::Cats,     &BoardMixer::Monsters, &BoardMixer::Blocks,
            &BoardMixer::Jelly,     &BoardMixer::Shields,  &BoardMixer::Fixtures, &BoardMixer::Timebombs,
            &BoardMixer::Carpet,    &BoardMixer::Road,     &BoardMixer::Portals,  &BoardMixer::Walls,
            &BoardMixer::Covering,  &BoardMixer::Script,
        };
        // Drawn once for the whole board. At 3, about six of the 18 entries run; at 6, about
        // three.
        const int rarity = Between(3, 6);
        for (const auto mechanic : kMechanics) {
            if (OneIn(rarity)) (this->*mechanic)();
        }

        level.rows = Join(pieces, " ");
        return level.Text();
    }

private:
    int Between(int low, int high) { return random.Range(low, high + 1); }
    bool OneIn(int chances) { return random.Range(0, chances) == 0; }
    CellCoord AnyCell() { return {Between(kFreeRows, rows - 1), Between(0, columns - 1)}; }
    std::string AnyOf(std::string_view characters) { return {random.Pick(characters)}; }
    Grid Filled(std::string value) const { return Grid(rows, std::vector(columns, value)); }

    /// As level texts write a cell: the row from the bottom, then the column.
    std::string Written(CellCoord cell) const {
        // On a board of 7 rows, the cell at row 2 and column 3 is written as 4,3.
        return fmt::format("{},{}", rows - 1 - cell.row, cell.column);
    }
    static std::string Target(std::string_view name, int amount) {
        return fmt::format("[target_{0}]{1}[target_{0}]", name, amount);
    }

    static Rows Join(const Grid& grid, std::string_view separator, std::string_view ending = {}) {
        Rows joined;
        for (const auto& row : grid) {
            joined.lines.push_back(fmt::format("{}{}", fmt::join(row, separator), ending));
        }
        return joined;
    }

    /// Puts up to `most` values on cells that nothing has claimed yet.
    template <class Value>
    void Scatter(Grid& grid, int most, Value value) {
        // This counts attempts, not hits: a claimed cell uses one up, so fewer values may land, or
        // none. Pieces and layers claim from the same set.
        for (int count = Between(1, most); count > 0; --count) {
            const CellCoord cell = AnyCell();
            if (claimed.insert(cell).second) grid[cell.row][cell.column] = value();
        }
    }

    void ScatterPieces(int most, std::string_view codes) {
        Scatter(pieces, most, [&] { return AnyOf(codes); });
    }

    void ScatterLayer(const std::string& key, int most, std::string_view values, std::string empty = "0") {
        Grid grid = Filled(std::move(empty));
        Scatter(grid, most, [&] { return AnyOf(values); });
        level.layers[key] = Join(grid, "");
    }

    void Holes() { ScatterPieces(columns, ".Z"); }

    void Specials() {
        for (int count = Between(2, 8); count > 0; --count) {
            // Specials may land in the top rows too. They respect claimed cells but claim none, so
            // a later mechanic can write over them.
            const CellCoord cell{Between(0, rows - 1), Between(0, columns - 1)};
            if (!claimed.contains(cell)) {
                pieces[cell.row][cell.column] = OneIn(5) ? "8" : AnyOf("0123") + AnyOf("-|bfe");
            }
        }
    }

    void Obstacles() {
        ScatterPieces(columns, "ABCFJKO");
        level.targets += OneIn(2) ? "[target_stone_0_auto]" : Target("movestone", Between(1, 6));
        Grid hidden = Filled("Z");
        for (auto& row : hidden) random.Pick(row) = AnyOf("018AJHI");
        if (OneIn(2)) level.hidden = Join(hidden, " ");
    }

    void Chocolate() { ScatterPieces(3, "HI"); }
    void Monsters() { ScatterPieces(2, "N"); }

    void Cats() {
        ScatterPieces(2, "XY");
        level.targets += Target("s12", Between(1, 3));
        if (OneIn(2)) {
            level.layers["exit"] = {Written(AnyCell()), Written({rows - 1, Between(0, columns - 1)})};
        }
    }

    void Blocks() {
        // The corner is the lower left of a 2x2 block. Its limits keep the row above out of the
        // free rows and the column to the right on the board.
        const CellCoord corner{Between(kFreeRows + 1, rows - 1), Between(0, columns - 2)};
        std::set<CellCoord> cells;
        // From row 5 and column 3, parts 0 to 3 give the cells 5,3 then 5,4 then 4,3 then 4,4.
        for (const int part : {0, 1, 2, 3}) cells.insert({corner.row - part / 2, corner.column + part % 2});
        if (std::ranges::any_of(cells, [this](CellCoord cell) { return claimed.contains(cell); })) return;
        // All four cells are reset first, because a special may have been put there without a
        // claim.
        for (const CellCoord cell : cells) pieces[cell.row][cell.column] = "*";
        pieces[corner.row][corner.column] = AnyOf("GGM");
        claimed.merge(cells);
    }

    void Jelly() {
        Grid jelly = Filled("0");
        for (int row = Between(kFreeRows, rows - 2); row < rows; ++row) {
            for (std::string& cell : jelly[row]) cell = AnyOf("112");
        }
        level.layers["jelly"] = Join(jelly, "");
        if (OneIn(2)) return;
        Grid bears = Filled("0");
        bears.back()[Between(0, columns - 2)] = AnyOf("ah");
        level.layers["jelly_bear"] = Join(bears, "");
    }

    void Shields() {
        for (const char* key : {"lock", "oil", "moveoil"}) {
            if (OneIn(2)) ScatterLayer(key, 4, "12");
        }
        level.targets += OneIn(2) ? "[target_lock_auto]" : "[target_oil_auto]";
    }

    void Fixtures() {
        if (OneIn(2)) ScatterLayer("hardstone", 3, "123");
        if (OneIn(2)) ScatterLayer("move_static_stone", 3, "123");
        // Here 0 is one of the values, so z fills the cells that get none.
        if (OneIn(2)) ScatterLayer("factory_symbol", 2, "0123", "z");
        if (OneIn(2)) ScatterLayer("firefly", 2, "135");
        level.targets += "[target_firefly_auto]";
    }

    void Timebombs() {
        Grid counters = Filled("0");
        Scatter(counters, 3, [this] { return std::to_string(Between(3, 20)); });
        // Counters can have two digits, so the cells need a separator, and the row ends in one as
        // well: 0,12,0, for three columns.
        level.layers["timer"] = Join(counters, ",", ",");
    }

    void Carpet() { ScatterLayer("footcloth", columns, "1"); }

    void Road() {
        const int row = Between(kFreeRows, rows - 1);
        std::vector<std::string> cells;
        for (int column = 0; column < columns; ++column) {
            // The road takes a whole row or is not laid at all; a hole in the row ends the attempt
            // before anything is written.
            if (pieces[row][column] == ".") return;
            cells.push_back(Written({row, column}));
        }
        if (OneIn(2)) std::ranges::reverse(cells);
        level.layers["road"] = {fmt::format("{}", fmt::join(cells, ","))};
    }

    void Portals() {
        for (int count = Between(1, 3); count > 0; --count) {
            // Entries lie in the two bottom rows, and exits stay out of the top one. One entry in
            // four gets two exits, each on a line of its own.
            const CellCoord entry{Between(rows - 2, rows - 1), Between(0, columns - 1)};
            for (int exits = OneIn(4) ? 2 : 1; exits > 0; --exits) {
                const CellCoord exit{Between(1, rows - 1), Between(0, columns - 1)};
                level.layers["from"].lines.push_back(Written(exit) + " " + Written(entry));
            }
        }
    }

    void Walls() {
        for (int count = Between(1, 5); count > 0; --count) {
            const CellCoord cell = AnyCell();
            // The wall goes to the left or upper neighbour. Column 0 has no left one, and the
            // upper one exists since AnyCell starts at row 2.
            const CellCoord other = cell.column > 0 && OneIn(2) ? CellCoord{cell.row, cell.column - 1}
                                                                : CellCoord{cell.row - 1, cell.column};
            level.layers["bar"].lines.push_back(Written(cell) + " " + Written(other));
        }
    }

    void Covering() {
        const CellCoord corner{Between(kFreeRows + 1, rows - 1), Between(0, columns - 2)};
        level.layers["covering"] = {fmt::format("{},{},{},{},{}", Written(corner), Between(1, 3),
                                                Between(1, 2), Between(0, 3), Between(3, 12))};
    }

    void Script() {
        constexpr std::array kTokens{"0", "1", "8", "T1", "T2", "T4", "T6", "J", "8215", "REPEAT(3:2)"};
        // The line opens with a cell of the top row and goes on with the tokens, which may repeat:
        // 7 rows and column 3 could give 6,3,J,0.
        std::string line = Written({0, Between(0, columns - 1)});
        for (int count = Between(2, 8); count > 0; --count) line += fmt::format(",{}", random.Pick(kTokens));
        level.layers["new_cell_data"] = {line};
        level.extra = "[radio][radio_egg_0]25[radio_egg_0][radio_row_1]50[radio_row_1][radio]";
    }

    // Members are initialised in this order: the sizes are drawn from the generator, and the piece
    // grid is then filled to those sizes. Moving one of them up would read a member that is not
    // set yet.
    engine::Random random;
    int rows;
    int columns;
    Grid pieces = Filled("*");
    std::set<CellCoord> claimed;
    LevelSketch level;
};

}  // namespace

LevelText RandomBoard(std::uint64_t seed) {
    return BoardMixer{seed}.Mix();
}

}  // namespace Korvane::Vardelle::Playtest
