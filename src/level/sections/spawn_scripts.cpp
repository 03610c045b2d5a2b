/*
 * Reads which pieces the cells are to spawn, from five sections that each belong to a number of
 * moves. Each line names a cell and then its tokens; ParseRepeat first writes out the REPEAT
 * groups, and the converter turns the tokens into spawns. The results gather in `cellDatas`, by
 * cell and then by number of moves.
 */
#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "level/sections/cells.h"
#include "level/sections/sections.h"
#include "level/spawn/screen_config_converter.h"
#include "level/text/config_reader.h"

namespace Korvane::Vardelle::LevelSections {
namespace {

using namespace ConfigReader;

constexpr std::pair<std::string_view, int> kStartupMoves[] = {
    {"new_cell_data", 0},          {"new_cell_data_step_5", 5},   {"new_cell_data_step_15", 15},
    {"new_cell_data_step_25", 25}, {"new_cell_data_step_30", 30},
};

constexpr std::string_view kRepeat = "REPEAT";

/// No REPEAT may make a line longer than this, which leaves room for thousands of pieces.
constexpr std::size_t kLongestLine = 8192;

/// Appends what the inside of a "REPEAT(count:token)" stands for.
void AppendRepeats(std::string& line, std::string_view group) {
    const auto parts = engine::Split(group, ":");
    // A group that is not a count and a token adds nothing to the line.
    if (parts.size() != 2) return;
    for (int left = ParseInt(parts[0]); left > 0; --left) {
        line.append(parts[1]).append(",");
        // Tested after each copy, so a huge count stops early. The line includes what came before,
        // so several groups share one limit.
        if (line.size() > kLongestLine) throw FormatError("a REPEAT is too long");
    }
}

std::string ParseRepeat(std::string_view rest) {
    std::string line;
    for (auto start = rest.find(kRepeat); start != rest.npos; start = rest.find(kRepeat)) {
        const auto open = rest.find('(', start);
        const auto close = rest.find(')', start);
        // A missing '(' is caught by the second test, since npos is greater than any position. The
        // third refuses a REPEAT inside another.
        if (close == rest.npos || open > close || rest.find(kRepeat, start + 1) < close) {
            throw FormatError("a REPEAT is not of the form REPEAT(count:token)");
        }
        line += rest.substr(0, start);
        AppendRepeats(line, rest.substr(open + 1, close - open - 1));
        // Skips the bracket and the comma after it, so "4,0,REPEAT(2:x),y" becomes "4,0,x,x,y".
        // The minimum covers a group that ends the line.
        rest.remove_prefix(std::min(close + 2, rest.size()));  // Each repeat brought its own comma.
    }
    return line.append(rest);
}

void LoadScript(LevelData& level, std::string_view text, int startupMove,
                const ScreenConfigConverter& converter) {
    constexpr std::size_t kFirstToken = 2;
    std::set<CellCoord> seen;
    for (const std::string_view written : ParseAnyLines(text)) {
        const std::string line = ParseRepeat(written);
        const auto fields = engine::Split(line, ",");
        if (fields.size() <= kFirstToken) continue;

        const CellCoord cell = CellFromFields(level, fields[0], fields[1]);
        // Tested before the board check, so two lines for the same cell throw even when it is off
        // the board. The set lasts for one section; another section may name the cell again.
        if (!seen.insert(cell).second) {
            throw FormatError(fmt::format("cell {},{} has two lines", ParseInt(fields[0]), cell.column));
        }
        if (!level.Contains(cell)) continue;

        auto& queue = level.screenConfigData.cellDatas[cell].newDatas[startupMove];
        for (std::size_t k = kFirstToken; k < fields.size(); ++k) {
            // Tokens that convert to nothing are dropped, and the others keep their order.
            if (const auto spawn = converter.Convert(fields[k])) queue.push_back(*spawn);
        }
    }
}

}  // namespace

void LoadSpawnScripts(LevelData& level, std::string_view screen, const ScreenConfigConverter& converter) {
    for (const auto& [key, startupMove] : kStartupMoves) {
        ReadSection(screen, key, [&, move = startupMove](std::string_view text) {
            LoadScript(level, text, move, converter);
        });
    }
}

}  // namespace Korvane::Vardelle::LevelSections
