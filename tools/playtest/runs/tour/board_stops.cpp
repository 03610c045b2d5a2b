/*
 * Describes board levels as text sketches and turns them into the named stops that BoardStops
 * lists. The first builders place a known pattern in the three middle rows of a board without
 * matches; the later ones add layers, targets or a charge. A stop pairs a sketch with a script for
 * a Visit: play it, make a gesture if one is needed, then take pictures. Sketches for Still and
 * OneMove are built with the list, those for combos and boosters when the stop runs.
 */
#include <fmt/core.h>

#include "playtest/runs/tour/stops.h"
#include "shell/device/device_info.h"

namespace Korvane::Vardelle::Playtest {
namespace {

// Row first, then column, both from 0, with row 0 at the top.
constexpr CellCoord kMiddle{4, 4};
constexpr CellCoord kRightOfMiddle{4, 5};
constexpr CellCoord kAboveMiddle{3, 4};

/// Nine by nine cookies with no match, but for the three rows in the middle.
LevelSketch Around(std::string above, std::string middle, std::string below = "0 1 2 3 4 0 1 2 3") {
    return {.rows = {"0 1 2 3 4 0 1 2 3", "2 3 4 0 1 2 3 4 0", "4 0 1 2 3 4 0 1 2", std::move(above),
                     std::move(middle), std::move(below), "2 3 4 0 1 2 3 4 0", "4 0 1 2 3 4 0 1 2",
                     "1 2 3 4 0 1 2 3 4"}};
}

/// Those two pieces in the middle and to the right of it.
LevelSketch WithPair(std::string_view pair) {
    // The pair lands in columns 4 and 5: "2| 3" makes the row "3 4 0 1 2| 3 4 0 1". It must hold
    // two pieces to keep nine columns.
    return Around("1 2 3 4 0 1 2 3 4", fmt::format("3 4 0 1 {} 4 0 1", pair));
}

/// Moving the piece above the middle down makes three reds in the middle row, over `below`.
LevelSketch WithMatchOver(std::string below) {
    // The middle row has 0 in columns 3 and 5 and a 2 between them; the 0 from above takes its
    // place and gives "3 4 1 0 0 0 4 3 1".
    return Around("1 2 3 4 0 1 2 3 4", "3 4 1 0 2 0 4 3 1", std::move(below));
}

Stop Still(std::string_view name, LevelSketch sketch) {
    // The lambda owns its sketch, since the stop runs after this call has returned.
    return {fmt::format("board-{}", name), [sketch = std::move(sketch)](Visit& visit) {
                visit.Play(sketch);
                visit.Shoot();
            }};
}

void FilmCombo(Visit& visit, std::string_view pair) {
    visit.Play(WithPair(pair));
    visit.Swipe(kMiddle, kRightOfMiddle);
    visit.Film({0.25, 0.6, 1.1, 1.9, 3.4, 4});
}

// The pair is kept as a view and read when the stop runs, so its text must outlive the stop, as a
// literal does. Its first piece is the one that is swiped.
Stop Combo(std::string_view name, std::string_view pair) {
    return {fmt::format("combo-{}", name), [pair](Visit& visit) { FilmCombo(visit, pair); }};
}

/// As a slow device shows it.
Stop LightCombo(std::string_view name, std::string_view pair) {
    return {fmt::format("light-{}", name), [pair](Visit& visit) {
                // Set before the level is played, so that it holds from the start of the board.
                DeviceInfo::SetPerformanceLevel(DevicePerformanceLevel::Low);
                FilmCombo(visit, pair);
            }};
}

Stop Booster(std::string_view name, std::string_view button) {
    return {fmt::format("booster-{}", name), [button](Visit& visit) {
                visit.Play(WithPair("2 3"));
                visit.Choose(fmt::format("{}/Content/ButtonBooster", button));
                // Shows the chosen booster while it still waits for a cell.
                visit.Shoot("0");
                visit.TapCell(kMiddle);
                visit.Film({0.3, 0.7, 1.1});
            }};
}

/// What follows when the piece above the middle is moved down.
Stop OneMove(std::string_view name, LevelSketch sketch) {
    return {fmt::format("move-{}", name), [sketch = std::move(sketch)](Visit& visit) {
                visit.Play(sketch);
                visit.Swipe(kAboveMiddle, kMiddle);
                visit.Film({0.28, 0.6, 1.1, 1.7, 2.7, 3.3, 3.9});
            }};
}

// Seven rows of seven. The marks |, -, b and f are those that the combos use. In the last row the
// six pieces from 0 to 5 have timers from 1 to 99, and A has none.
LevelSketch Pieces() {
    return {
        .rows = {"0  1  2  3  4  5  8", "5- 0- 1- 2- 3- 4- X", "4| 5| 0| 1| 2| 3| Y", "3b 4b 5b 0b 1b 2b N",
                 "2f 3f 4f 5f 0f 1f H", "1e 2e 3e 4e 5e 0e I", "0  1  2  3  4  5  A"},
        .layers = {{"timer",
                    {"0,0,0,0,0,0,0,", "0,0,0,0,0,0,0,", "0,0,0,0,0,0,0,", "0,0,0,0,0,0,0,", "0,0,0,0,0,0,0,",
                     "0,0,0,0,0,0,0,", "1,3,9,15,48,99,0,"}}},
        .targets =
            "[target_s5]30[target_s5][target_s12]1[target_s12][target_s13]1[target_s13]"
            "[target_chocolate]2[target_chocolate]",
        .colors = 6};
}

// The layers keep to cells of their own: in row 6 the hardstones take columns 0 to 4 and the
// fireflies 5 to 8. `factory_symbol` fills its unused cells with z, because 0 is one of its
// symbols.
LevelSketch Obstacles() {
    return {.rows = {"* * * * * * * * *", "* * * * * * * * *", "* * * * * * * * *", "A B C D E F * * *",
                     "J K O P Q * * * *", "* * * * * G * M *", "* * * * * * * * *", "* * * * * * * * *"},
            .layers = {{"move_static_stone",
                        {"000000000", "000000000", "000000000", "000000000", "000000000", "123450000",
                         "000000000", "000000000"}},
                       {"hardstone",
                        {"000000000", "000000000", "000000000", "000000000", "000000000", "000000000",
                         "123450000", "000000000"}},
                       {"factory_symbol",
                        {"zzzzzzzzz", "zzzzzzzzz", "zzzzzzzzz", "zzzzzzzzz", "zzzzzzzzz", "zzzzzzzzz",
                         "zzzzzzzzz", "012345zzz"}},
                       {"firefly",
                        {"000000000", "000000000", "000000000", "000000000", "000000000", "000000000",
                         "000001234", "000000579"}}},
            .targets =
                "[target_firefly_auto][target_stone_0_auto][target_movestone_auto]"
                "[target_hardstone1_auto]"};
}

// Locks take columns 0 and 1 of row 0 and oil columns 2 and 3, so the two do not overlap. The
// entries of `jelly_bear`, in rows 6 and 8, stand on cells that have jelly.
LevelSketch Layers() {
    LevelSketch sketch = WithPair("2 3");
    const std::string none = "000000000";
    sketch.layers = {{"lock", {"120000000", none, none, none, none, none}},
                     {"oil", {"001200000", none, none, none, none, none}},
                     {"moveoil", {none, none, none, "000012345", none, none, none, none, none}},
                     {"footcloth", {none, none, none, none, "111110000", "111000000", none, none, none}},
                     {"jelly", {none, none, none, none, none, none, "111122000", "111122000", "111122000"}},
                     {"jelly_bear", {none, none, none, none, none, none, "a00000000", none, "b000h0000"}},
                     {"covering", {"0,6,3,2,4,12", "2,6,1,1,0,5", "2,7,2,2,2,40"}}};
    sketch.targets = "[target_oil_auto][target_lock_auto]";
    return sketch;
}

// Row 4 has no cells, and `from` joins row 3 to row 5 across it in columns 0, 1 and 7. A bar names
// two neighbouring cells. The first road circles cell 1,6 through eight cells and ends beside its
// start; the second runs straight through four, with X on its second.
LevelSketch Routes() {
    return {.rows = {". * * * . * * * .", "* * * * . * * * *", "* * * * . * * * *", "* * * * . * * * *",
                     ". . . . . . . . .", "* * * * * * * * *", "* X * * * * * * *", "* * * * . * * * *",
                     "* * * * * * * * *"},
            .layers = {{"from", {"3,0 5,0", "3,1 5,1", "3,7 5,7"}},
                       {"exit", {"0,1", "0,2"}},
                       {"bar", {"2,2 2,3", "1,2 1,3", "1,2 0,2"}},
                       {"road", {"2,5,2,6,2,7,1,7,0,7,0,6,0,5,1,5", "6,0,6,1,6,2,6,3"}},
                       {"jelly",
                        {"000000000", "000000110", "000000220", "000000000", "000000000", "000000000",
                         "000000000", "000000000", "000000000"}}},
            .targets = "[target_s12]1[target_s12][target_line]3[target_line][target_bomb]2[target_bomb]"};
}

LevelSketch CatOverExit() {
    LevelSketch sketch = WithMatchOver("0 1 2 3 4 0 1 2 3");
    // X replaces the piece in column 3, right above the exit at 4,3. The match takes columns 3 to
    // 5 of row 4, so it clears the cell under X.
    sketch.rows.lines[kAboveMiddle.row] = "1 2 3 X 0 1 2 3 4";
    sketch.layers["exit"] = {"4,3"};
    sketch.targets = "[target_s12]2[target_s12]";
    return sketch;
}

LevelSketch LastTick() {
    LevelSketch sketch = WithMatchOver("0 1 2 3 4 0 1 2 3");
    sketch.layers["timer"].lines.assign(sketch.rows.lines.size(), "0,0,0,0,0,0,0,0,0,");
    // The timer is in the middle column, two rows below the match, so the match itself does not
    // clear its cell.
    sketch.layers["timer"].lines[6] = "0,0,0,0,1,0,0,0,0,";
    return sketch;
}

LevelSketch NearlyCharged() {
    // With 0 in columns 2, 3 and 5, the 0 that comes down makes a row of four instead of three.
    LevelSketch sketch = Around("1 2 3 4 0 1 2 3 4", "3 4 0 0 2 0 4 3 1");
    sketch.chargeNeeded = 1;
    return sketch;
}

LevelSketch OnSeaGlass() {
    LevelSketch sketch = WithMatchOver("0 1 2 3 4 0 1 2 3");
    sketch.layers["jelly"].lines.assign(sketch.rows.lines.size(), "000000000");
    // Columns 2 to 6 have jelly, with a 2 in the middle. The match covers columns 3 to 5, so both
    // ends lie outside it.
    sketch.layers["jelly"].lines[kMiddle.row] = "001121100";
    return sketch;
}

}  // namespace

// The prefix that each maker adds keeps the names apart: "line-bomb" is both a combo and a light
// one.
std::vector<Stop> BoardStops() {
    return {
        Still("pieces", Pieces()),
        Still("obstacles", Obstacles()),
        Still("layers", Layers()),
        Still("routes", Routes()),

        OneMove("three", OnSeaGlass()),
        OneMove("obstacles", WithMatchOver("0 1 2 A J H 1 2 3")),
        OneMove("cat", CatOverExit()),
        OneMove("timebomb", LastTick()),
        OneMove("charge", NearlyCharged()),

        Combo("line", "2| 3"),
        Combo("bomb", "2b 3"),
        Combo("jellyfish", "2f 3"),
        Combo("rainbow", "8 3"),
        Combo("line-line", "2| 3-"),
        Combo("line-bomb", "2| 3b"),
        Combo("line-jellyfish", "2| 3f"),
        Combo("bomb-bomb", "2b 3b"),
        Combo("bomb-jellyfish", "2b 3f"),
        Combo("jellyfish-jellyfish", "2f 3f"),
        Combo("rainbow-line", "8 3-"),
        Combo("rainbow-bomb", "8 3b"),
        Combo("rainbow-jellyfish", "8 3f"),
        Combo("rainbow-rainbow", "8 8"),
        LightCombo("line-bomb", "2| 3b"),
        LightCombo("rainbow-bomb", "8 3b"),

        Booster("hammer", "BoosterSingle"),
        Booster("bomb", "BoosterBomb"),
        Booster("same", "BoosterSame"),
    };
}

}  // namespace Korvane::Vardelle::Playtest
