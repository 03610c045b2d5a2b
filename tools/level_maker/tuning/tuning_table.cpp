/*
 * Keeps the tuning table as comma-separated text with a heading and one row for each level.
 * Reading goes by position and not by the heading, so both functions must agree on the order of
 * the columns.
 */
#include "level_maker/tuning/tuning_table.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "level/text/config_reader.h"

namespace Korvane::Vardelle::LevelMaker {

TuningTable ReadTuningTable(const std::string& path) {
    TuningTable table;
    const std::string text = engine::ReadFile(path).value_or("");
    const std::vector<std::string_view> lines = ConfigReader::ParseAnyLines(text);
    // The first line names the columns.
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string_view> fields = engine::Split(lines[row], ",");
        // `at` throws when a row has too few fields; further ones are ignored.
        const auto field = [&fields](std::size_t index) { return ConfigReader::ParseInt(fields.at(index)); };
        // A later row for the same level replaces the earlier one.
        table[field(0)] = {{field(1), field(2), field(3)}, field(4), field(5)};
    }
    return table;
}

void WriteTuningTable(const std::string& path, const TuningTable& table) {
    std::string text = "level,grade,limit,three_stars,wins,plays\n";
    // The map gives the rows in order of level number.
    for (const auto& [number, level] : table) {
        const auto [grade, limit, threeStars] = level.tuning;
        text += fmt::format("{},{},{},{},{},{}\n", number, grade, limit, threeStars, level.wins, level.plays);
    }
    engine::ReplaceFile(path, text);
}

}  // namespace Korvane::Vardelle::LevelMaker
