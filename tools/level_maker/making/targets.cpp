/*
 * Writes the plan's targets into the level's target section and, where crabs or nautiluses are
 * wanted, lays their exits. AddTargets tries a word as a colour, then as a target with an amount,
 * then as one that counts the board, and throws if it is not an implied one either. It reads the
 * palette and the portal entrances from the bench, so the grade must be applied and the portals
 * laid beforehand.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/ranges.h"
#include "level_maker/making/workbench.h"

namespace Korvane::Vardelle::LevelMaker {
namespace {

// The place in this list is the number in the key, so green becomes target_s1.
constexpr std::array<std::string_view, 6> kColorNames{"red", "green", "blue", "yellow", "purple", "white"};

/// Targets that take all there are on the board.
const std::map<std::string_view, std::string_view> kCounted{
    {"sandstone", "target_stone_0_auto"}, {"coconut", "target_movestone_auto"},
    {"basalt", "target_hardstone1_auto"}, {"amphora", "target_move_static_stone_auto"},
    {"ink", "target_oil_auto"},           {"chain", "target_lock_auto"},
    {"bowl", "target_firefly_auto"},
};

// Coconuts are in both tables: with a number they come here, and without one to kCounted.
const std::map<std::string_view, std::string_view> kWithAmount{
    {"coconut", "target_movestone"}, {"urchin", "target_chocolate"}, {"crab", "target_s12"},
    {"nautilus", "target_s13"},      {"line", "target_line"},        {"bomb", "target_bomb"},
    {"rainbow", "target_same"},
};

/// Targets that the game makes of whatever is laid. The plan names them for the reader's sake.
constexpr std::array<std::string_view, 3> kImplied{"glass", "seahorses", "grass"};

/// Larger amounts are multiples of five.
int Amount(int planned, double effort) {
    const double amount = planned * effort;
    // 17 stays 17, while 20 at an effort of 1.2 makes 24, rounded to 25.
    const int step = amount > 17 ? 5 : 1;
    return std::max(1, static_cast<int>(std::lround(amount / step)) * step);
}

/// Crabs and nautiluses leave at the foot of every column that does not end in a portal.
void AddExits(Workbench& bench) {
    std::map<int, CellCoord> feet;
    // A later floor cell replaces an earlier one of its column, so one foot is left for each.
    for (const CellCoord cell : bench.drawing.Select("floor")) feet[cell.column] = cell;
    for (const auto& [column, foot] : feet) {
        if (!engine::Holds(bench.portalEntrances, foot)) {
            bench.writer.AddLine("exit", bench.writer.Name(foot));
        }
    }
}

}  // namespace

void AddTargets(Workbench& bench) {
    std::size_t colorsTaken = 0;
    bool needsExits = false;
    for (const Word& target : bench.plan.targets) {
        const auto named = std::ranges::find(kColorNames, target.name);
        if (target.name == "color" || named != kColorNames.end()) {
            // Each "color" takes the next entry of the palette, and at() throws when the palette
            // runs out. Named colours take none.
            const auto color =
                named == kColorNames.end() ? bench.palette.at(colorsTaken++) : named - kColorNames.begin();
            bench.writer.AddValue("target", fmt::format("target_s{}", color),
                                  Amount(target.number.value(), bench.effort));
        } else if (target.number && kWithAmount.contains(target.name)) {
            bench.writer.AddValue("target", kWithAmount.at(target.name),
                                  Amount(*target.number, bench.effort));
            needsExits |= target.name == "crab" || target.name == "nautilus";
        } else if (!target.number && kCounted.contains(target.name)) {
            bench.writer.AddSwitch("target", kCounted.at(target.name));
        } else if (!engine::Holds(kImplied, target.name) || !bench.plan.Find(target.name)) {
            // An amount on a target that takes none, such as ink, ends here too, as does an
            // implied target that is not in the contents.
            throw std::runtime_error(fmt::format("\"{}\" cannot be a target here", target.name));
        }
    }
    if (needsExits) AddExits(bench);
}

}  // namespace Korvane::Vardelle::LevelMaker
