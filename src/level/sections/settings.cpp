/*
 * Reads the level's general settings: board size, colours, moves, time, help and the boosters
 * offered beforehand. LoadConfig must run before all steps that deal with cells, since it sets the
 * row and column counts they use to flip, check and index them.
 */
#include <algorithm>
#include <array>

#include "engine/core/text.h"
#include "level/sections/cells.h"
#include "level/sections/sections.h"
#include "level/text/config_reader.h"

namespace Korvane::Vardelle::LevelSections {
namespace {

using namespace ConfigReader;

/// In the order of the pre-level panel's slots.
constexpr std::array<std::string_view, 3> kMagicSelectWords{"beforelineline", "beforebombbomb", "beforesame"};

// The lower limit of one matters beyond this file: later steps divide by the column count.
int ReadCount(std::string_view config, std::string_view key, int highest) {
    return ReadSection(config, key, [&](std::string_view text) {
        return RequireRange("count", ParseInt(text), 1, highest);
    });
}

void LoadHelpMagic(LevelData& level, std::string_view help) {
    constexpr std::string_view kPointKey = "helping_magic_gaming_points";
    level.helpMagic = engine::Trim(ReadKey(help, "helping_magic_gaming").value_or(""));
    // `helpMagicPoint` stays untouched unless both a magic and its point are given.
    if (level.helpMagic.empty() || !ReadKey(help, kPointKey)) return;

    level.helpMagicPoint = ReadSection(help, kPointKey, [&](std::string_view text) {
        // Trimmed because CellFromDigits goes by position: a leading blank would be taken for the
        // row.
        return RequireOnBoard(level, CellFromDigits(level, engine::Trim(text)));
    });
}

}  // namespace

void LoadConfig(LevelData& level, std::string_view config) {
    level.row = ReadCount(config, "row_count", kMaxBoardSide);
    level.column = ReadCount(config, "column_count", kMaxBoardSide);
    level.ColorCount = ReadCount(config, "color_count", kColorCount);
    level.moves = ReadSection(config, "moves_total", ParseInt);
    // Without the key, `timeTotal` keeps the value it had, and the mode below follows from that.
    if (config.find("time_total") != config.npos) {
        level.timeTotal = ReadSection(config, "time_total", ParseInt);
    }
    level.timeMode = level.timeTotal > 0;
}

void LoadHelp(LevelData& level, std::string_view help) {
    // Any content counts as help, even if none of the keys below is in it.
    level.hasHelp = !help.empty();
    level.helpImage = ReadKey(help, "help_png_begin").value_or("");
    level.helpScreen = FitToBoard(level, ReadSection(help, "help_screen", ParseMatrix));
    ReadSection(help, "help_points", [&](std::string_view text) {
        for (const std::string_view word : ParseWords(text)) {
            level.helpPointsList.push_back(RequireOnBoard(level, CellFromDigits(level, word)));
        }
    });
    LoadHelpMagic(level, help);
}

void LoadMagicSelect(LevelData& level, std::string_view text) {
    const bool isList = text.find(',') != text.npos;
    // Only a list is trimmed, and only at its ends; a single word must match exactly.
    for (const std::string_view word : engine::Split(isList ? engine::Trim(text) : text, ",")) {
        const auto found = std::ranges::find(kMagicSelectWords, word);
        if (found == kMagicSelectWords.end()) continue;
        // Stores the slot, in the order of the text: "beforesame,beforelineline" gives 2, 0.
        // Unknown words are left out, and repeated ones stay.
        level.magicSelectList.push_back(static_cast<int>(found - kMagicSelectWords.begin()));
    }
}

}  // namespace Korvane::Vardelle::LevelSections
