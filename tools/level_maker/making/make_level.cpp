/*
 * Turns one planned level and its tuning into the level's texts, on a Workbench that the steps
 * share. ApplyGrade runs first, because later steps read the palette, the layers and the effort it
 * sets. LayBoard then lays the contents in the plan's order, and AddTargets follows, because its
 * exits depend on the portals laid by then. The steps draw from one random source, so another
 * shuffle early on changes what comes later.
 */
#include "level_maker/making/make_level.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/ranges.h"
#include "level_maker/making/workbench.h"

namespace Korvane::Vardelle::LevelMaker {
namespace {

constexpr int kUsualColors = 5;
/// From this grade on, up or down, a level has one colour more or less.
constexpr int kColorGrade = 4;
/// One colour more makes a level about as much longer as this many grades do.
constexpr int kGradesPerColor = 3;
constexpr int kMostMoreLayers = 2;
/// More than anybody makes in the time. A skipped bonus time pays for each one that is left.
constexpr int kTimedMoves = 70;

/// Words that are read where they are needed, and lay nothing.
constexpr std::array<std::string_view, 5> kSettings{"colors", "timed", "charge", "card", "booster"};

struct SlotOpening {
    int level;
    std::string_view name;
};
constexpr SlotOpening kSlotOpenings[] = {{12, "beforelineline"}, {22, "beforebombbomb"}, {30, "beforesame"}};
/// After this level the game opens every slot by itself.
constexpr int kLastLevelWithSlots = 34;

// A setting that is named without a number throws. The fallback is for a setting that is missing.
int NumberOf(const PlannedLevel& plan, std::string_view setting, int otherwise) {
    const Word* word = plan.Find(setting);
    return word ? word->number.value() : otherwise;
}

void ApplyGrade(Workbench& bench, int grade) {
    // Division drops the fraction, so grades from -3 to 3 change nothing, 4 and up add a colour,
    // and -4 and down take one away. A plan that names its colours keeps them.
    const int moreColors = bench.plan.Find("colors") ? 0 : std::clamp(grade / kColorGrade, -1, 1);
    bench.palette.resize(NumberOf(bench.plan, "colors", kUsualColors) + moreColors);
    std::iota(bench.palette.begin(), bench.palette.end(), 0);
    bench.random.Shuffle(bench.palette);

    // What the colour has not made up for goes to layers and effort. Grade 7 adds a colour and
    // leaves 4: two more layers and an effort of about 2.07. Grade 3 leaves 3, which also rounds
    // to two layers.
    const int rest = grade - moreColors * kGradesPerColor;
    bench.moreLayers =
        std::clamp(static_cast<int>(std::lround(rest / 2.0)), -kMostMoreLayers, kMostMoreLayers);
    bench.effort = std::pow(kGradeStep, rest);
}

void LayBoard(Workbench& bench) {
    // Comes before the contents, which replace these symbols, and FixColor looks for the "*".
    for (const CellCoord cell : bench.drawing.Select("all")) {
        const std::string color = bench.drawing.MarksOf(cell, "012345");
        bench.writer.Set("map", cell, "1");
        bench.writer.Set("symbol", cell, color.empty() ? "*" : color);
    }
    for (const Word& word : bench.plan.contents) {
        const bool isSetting = engine::Holds(kSettings, word.name);
        if (!isSetting && !LayMaterial(bench, word) && !LayFixture(bench, word)) {
            throw std::runtime_error(fmt::format("\"{}\" means nothing", word.name));
        }
    }
    // Waits for the contents, because portal exits are not spawners.
    bench.writer.AddValue("screen", "new", bench.writer.Names(bench.Spawners(), " "));
}

void AddSettings(Workbench& bench, const Tuning& tuning) {
    const PlannedLevel& plan = bench.plan;
    LevelWriter& writer = bench.writer;
    writer.AddValue("config", "row_count", bench.drawing.Rows());
    writer.AddValue("config", "column_count", bench.drawing.Columns());
    writer.AddValue("config", "color_count", static_cast<int>(bench.palette.size()));
    writer.AddValue("config", "moves_total", plan.IsTimed() ? kTimedMoves : tuning.limit);
    if (plan.IsTimed()) writer.AddValue("config", "time_total", tuning.limit);
    writer.AddValue("target", "target_score_star3", tuning.threeStars);
    writer.AddValue("", "magic_charge_need", NumberOf(plan, "charge", kDefaultMagicChargePoint));

    std::vector<std::string_view> slots;
    for (const SlotOpening& slot : kSlotOpenings) {
        // Level 25 gets the first two slots.
        if (plan.number >= slot.level && plan.number <= kLastLevelWithSlots) slots.push_back(slot.name);
    }
    if (!slots.empty()) writer.AddValue("", "magic_select", fmt::format("{}", fmt::join(slots, ",")));
}

}  // namespace

// A cell counts when the one right above it is missing, so a column has several spawners where the
// board has gaps.
Cells Workbench::Spawners() const {
    Cells cells = drawing.Select("all");
    std::erase_if(cells, [this](CellCoord cell) {
        return drawing.HasCell({cell.row - 1, cell.column}) || engine::Holds(portalExits, cell);
    });
    return cells;
}

LevelText MakeLevel(const PlannedLevel& plan, const Tuning& tuning) try {
    Workbench bench{plan, plan.drawing, LevelWriter{plan.drawing.Rows(), plan.drawing.Columns()},
                    engine::Random{static_cast<std::uint64_t>(plan.number)}};
    ApplyGrade(bench, tuning.grade);
    AddSettings(bench, tuning);
    LayBoard(bench);
    AddTargets(bench);
    if (const Word* card = plan.Find("card")) AddTutorial(bench, *card);
    return bench.writer.Text();
} catch (const std::exception& error) {
    // Names the level for faults of the standard library too, such as a number missing from a
    // word.
    throw std::runtime_error(fmt::format("level {}: {}", plan.number, error.what()));
}

}  // namespace Korvane::Vardelle::LevelMaker
