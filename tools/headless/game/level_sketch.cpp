/*
 * Writes a level's text from a sketch. `Tokens` splits the rows into one token for each cell, and
 * `CellSection` goes over that matrix once for each of the map, symbol and tool sections, taking a
 * different part of the token each time. `Text` joins these with the config, the further layers
 * and the target, and writes the hidden layer as a text of its own.
 */
#include "headless/game/level_sketch.h"

#include <iterator>
#include <sstream>

#include <fmt/format.h>

namespace Korvane::Vardelle {
namespace {

using Matrix = std::vector<std::vector<std::string>>;

constexpr std::string_view kLineEnd = "\r\n";

// Words are split at any run of blanks, so columns may be aligned freely in a sketch.
Matrix Tokens(const Rows& rows) {
    Matrix matrix;
    for (const std::string& line : rows.lines) {
        std::istringstream words{line};
        matrix.emplace_back(std::istream_iterator<std::string>{words}, std::istream_iterator<std::string>{});
    }
    return matrix;
}

// The key both opens and closes a section: `map` with the lines `11` and `01` gives `[map]`, `11`,
// `01`, `[map]`, each ended by `kLineEnd`.
std::string Section(std::string_view key, const std::vector<std::string>& lines) {
    return fmt::format("[{0}]{1}{2}{1}[{0}]{1}", key, kLineEnd, fmt::join(lines, kLineEnd));
}

std::string Value(std::string_view key, int value) {
    return fmt::format("[{0}]{1}[{0}]", key, value);
}

/// A section with one field for each cell.
template <class Field>
std::string CellSection(std::string_view key, const Matrix& matrix, std::string_view separator, Field field) {
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < matrix.size(); ++row) {
        std::vector<std::string> fields;
        for (const std::string& token : matrix[row]) {
            // `fields.size()` is the column of this token, as each earlier one has added a field.
            // Row 1, column 0 is thus odd, and row 1, column 1 even.
            fields.push_back(field(token, (row + fields.size()) % 2));
        }
        lines.push_back(fmt::format("{}", fmt::join(fields, separator)));
    }
    return Section(key, lines);
}

std::string MapDigit(const std::string& token, bool /*odd*/) {
    return token == "." ? "0" : "1";
}

std::string SymbolCode(const std::string& token, bool odd) {
    if (token == "~") return odd ? "5" : "4";
    // Only the first character is the piece, so `0b` gives `0` here and its mark is left to
    // `ToolCode`.
    return token == "." ? "Z" : token.substr(0, 1);
}

std::string ToolCode(const std::string& token, bool /*odd*/) {
    const std::map<char, std::string> tools{{'-', "1"}, {'|', "2"}, {'b', "4"}, {'f', "6"}, {'e', "11"}};
    // `0b` gives `4` and a plain `0` gives `0`. An unknown mark makes `at` throw instead of
    // writing a wrong level.
    return token.size() > 1 ? tools.at(token[1]) : "0";
}

}  // namespace

LevelText LevelSketch::Text() const {
    const Matrix cells = Tokens(rows);
    // The column count is taken from the first row, and `at` throws for a sketch without rows.
    const std::string config = Section(
        "config", {Value("row_count", static_cast<int>(cells.size())),
                   Value("column_count", static_cast<int>(cells.at(0).size())), Value("color_count", colors),
                   Value("moves_total", moves), Value("time_total", seconds)});

    std::vector<std::string> screen{CellSection("map", cells, "", MapDigit),
                                    CellSection("symbol", cells, ",", SymbolCode),
                                    CellSection("tool", cells, ",", ToolCode)};
    for (const auto& [key, layer] : layers) screen.push_back(Section(key, layer.lines));

    const std::string target = Section("target", {Value("target_score_star3", threeStarScore), targets});
    const std::string hiddenText =
        hidden.lines.empty() ? ""
                             : Section("screen", {CellSection("symbol", Tokens(hidden), ",", SymbolCode)});
    return {config + Section("screen", screen) + target + Value("magic_charge_need", chargeNeeded) + extra,
            hiddenText};
}

}  // namespace Korvane::Vardelle
