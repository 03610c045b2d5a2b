/*
 * Builds a level record by running one loading step for each section of the text. `ReadLevel`
 * fills a local record, first from the main text and then from the hidden one, and `LoadScreen`
 * lays down the board's layers in a fixed order. Errors travel up as `FormatError`, and each level
 * of the reading adds where it happened.
 */
#include "level/loader/read_level.h"

#include <fmt/core.h>

#include "level/sections/sections.h"
#include "level/text/config_reader.h"

namespace Korvane::Vardelle {
namespace {

using namespace ConfigReader;
using namespace LevelSections;

/// Runs one step on the section `key` of `parent`.
template <class Step, class... Extra>
void Load(LevelData& level, std::string_view parent, std::string_view key, Step step, Extra&... extra) {
    ReadSection(parent, key, [&](std::string_view text) { step(level, text, extra...); });
}

/// The order is part of the format: a later layer sees, and may overwrite, what the earlier ones placed.
void LoadScreen(LevelData& level, std::string_view screen, const LevelReadContext& context) {
    Load(level, screen, "map", LoadTiles);
    Load(level, screen, "new", ConfigureTiles);
    Load(level, screen, "symbol", LoadItems);
    Load(level, screen, "move_static_stone", LoadMoveStaticStone);
    Load(level, screen, "tool", LoadTools, context.random);
    Load(level, screen, "road", LoadRoad);
    Load(level, screen, "jelly", LoadJelly);
    Load(level, screen, "oil", LoadOil);
    Load(level, screen, "lock", LoadLock);
    Load(level, screen, "from", LoadFromTo);
    Load(level, screen, "exit", LoadExit);
    Load(level, screen, "bar", LoadBar);
    Load(level, screen, "timer", LoadMatrixTimebomb);
    Load(level, screen, "factory_symbol", LoadFactory);
    Load(level, screen, "hardstone", LoadHardStone);
    Load(level, screen, "firefly", LoadFirefly);
    Load(level, screen, "moveoil", LoadMoveOil);
    Load(level, screen, "footcloth", LoadFootcloth);
    Load(level, screen, "jelly_bear", LoadBear);
    // The cake and the five-layer bomb get no text of their own. They work from what the steps
    // above have put into the record, so they must come after them.
    LoadCake(level);
    LoadFiveLayerBomb(level);
    Load(level, screen, "covering", LoadCoverings);
    LoadSpawnScripts(level, screen, context.converter);
}

void LoadRatio(LevelData& level, std::string_view radio, std::span<const std::string> keys) {
    // Only the listed keys are read, and their order sets the order of the weights. Values of 5, 0
    // and -2 leave a single entry, the 5.
    for (const std::string& key : keys) {
        const int value = ReadSection(radio, key, ParseIntOrZero);
        if (value > 0) level.ratioDict.push_back({key, value});
    }
}

void LoadLevelConfig(LevelData& level, std::string_view text, const LevelReadContext& context) {
    constexpr std::string_view kChargeKey = "magic_charge_need";
    // The file reader returns an empty text for a missing level, and here that becomes an error.
    if (text.empty()) throw FormatError("has no text");

    Load(level, text, "config", LoadConfig);
    // The key is looked up first, so that a level without it inherits the value from the context
    // while a stated value is parsed.
    level.magicChargePoint =
        ReadKey(text, kChargeKey) ? ReadSection(text, kChargeKey, ParseInt) : context.magicChargePoint;
    Load(level, text, "help", LoadHelp);
    Load(level, text, "screen", LoadScreen, context);
    Load(level, text, "target", LoadTargets);
    // The jelly section is read a second time, now for the target it implies, after the level's
    // stated targets.
    Load(level, ReadKey(text, "screen").value_or(""), "jelly", LoadJellyOrBearTarget);
    Load(level, text, "radio", LoadRatio, context.radioKeys);
    Load(level, text, "magic_select", LoadMagicSelect);
}

// Has its own handler so that a fault here is told apart from one in the main text, which may have
// a section of the same name.
void LoadHiddenLayer(LevelData& level, std::string_view hiddenText, engine::Random& random) {
    try {
        Load(level, hiddenText, "screen", LoadHideConfig, random);
    } catch (const FormatError& error) {
        throw FormatError("hidden layer", error);
    }
}

}  // namespace

LevelData ReadLevel(int level, const LevelText& source, const LevelReadContext& context) {
    // A throw discards this record, so the caller never gets a half-read level, though the random
    // generator may have moved on.
    LevelData data;
    data.level = level;
    try {
        LoadLevelConfig(data, source.text, context);
        LoadHiddenLayer(data, source.hiddenText, context.random);
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("level {}:", level), error);
    }
    return data;
}

}  // namespace Korvane::Vardelle
