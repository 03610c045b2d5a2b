#pragma once

#include <vector>

#include "engine/core/random.h"
#include "level_maker/making/level_writer.h"
#include "level_maker/making/plan.h"

namespace Korvane::Vardelle::LevelMaker {

/// A level while it is being made, with the steps that make it.
struct Workbench {
    const PlannedLevel& plan;
    const Drawing& drawing;
    LevelWriter writer;
    engine::Random random;

    /// The level's colours in a seeded order. Colour targets and baskets take them from the front, sails from
    /// the back.
    std::vector<int> palette{};
    /// What the grade adds to each planned number of layers,
    int moreLayers = 0;
    /// and what it multiplies amounts by.
    double effort = 1;

    Cells portalEntrances{};
    Cells portalExits{};

    /// Where new pieces come in: under every gap in the board that no portal feeds.
    Cells Spawners() const;
};

/// Each carries out a word of the plan and says whether it was one of its own.
bool LayMaterial(Workbench& bench, const Word& word);
bool LayFixture(Workbench& bench, const Word& word);

void AddTargets(Workbench& bench);

/// Adds the tutorial that the drawing marks, and fixes every piece so that chance cannot spoil its swap.
void AddTutorial(Workbench& bench, const Word& card);

}  // namespace Korvane::Vardelle::LevelMaker
