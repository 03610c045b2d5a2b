/*
 * Stores codes, lines and values in three maps as they are handed over, and turns them into the
 * level's texts when Text is called. A matrix keeps one code per cell and a later Set replaces it,
 * while lines and values pile up in the order of the calls. Rows are counted from the top inside,
 * and from the bottom where Name writes them.
 */
#include "level_maker/making/level_writer.h"

#include <fmt/format.h>

#include "level/text/config_reader.h"

namespace Korvane::Vardelle::LevelMaker {
namespace {

struct MatrixForm {
    std::string_view key;
    std::string_view blank = "0";
    std::string_view separator{};
    std::string_view section = "screen";
};

// The order here is the order in the text, and a matrix whose key is not listed is not written.
// Codes that can have two digits, as in tool and timer, need a separator to be told apart.
constexpr MatrixForm kMatrixForms[] = {
    {"map"},
    {"symbol", "Z", ","},
    {"move_static_stone"},
    {"tool", "0", ","},
    {"jelly"},
    {"oil"},
    {"lock"},
    {"timer", "0", ","},
    {"factory_symbol", "z"},
    {"hardstone"},
    {"firefly"},
    {"moveoil"},
    {"footcloth"},
    {"jelly_bear"},
    {"help_screen", "0", "", "help"},
};

// Nothing inside gives nothing at all, not even the tags, which lets Text drop unused sections.
std::string Section(std::string_view key, std::string_view lines) {
    return lines.empty() ? "" : fmt::format("[{0}]\n{1}[{0}]\n", key, lines);
}

}  // namespace

void LevelWriter::Set(std::string_view key, CellCoord cell, std::string code) {
    matrices[std::string{key}][cell] = std::move(code);
}

std::string LevelWriter::At(std::string_view key, CellCoord cell) const {
    const auto matrix = matrices.find(key);
    return matrix != matrices.end() && matrix->second.contains(cell) ? matrix->second.at(cell) : "";
}

void LevelWriter::AddValue(const std::string& section, std::string_view key, std::string_view value) {
    values[section] += fmt::format("[{0}]{1}[{0}]\n", key, value);
}

void LevelWriter::AddValue(const std::string& section, std::string_view key, int value) {
    AddValue(section, key, std::to_string(value));
}

void LevelWriter::AddSwitch(const std::string& section, std::string_view key) {
    values[section] += ConfigReader::Tag(key) + "\n";
}

// On nine rows, row 0 becomes 8.
std::string LevelWriter::Name(CellCoord cell) const {
    return fmt::format("{},{}", rows - 1 - cell.row, cell.column);
}

std::string LevelWriter::Names(const std::vector<CellCoord>& cells, std::string_view separator) const {
    std::vector<std::string> names;
    for (const CellCoord cell : cells) names.push_back(Name(cell));
    return fmt::format("{}", fmt::join(names, separator));
}

std::string LevelWriter::Matrices(std::string_view section, std::string_view prefix) const {
    std::string text;
    for (const MatrixForm& form : kMatrixForms) {
        // The prefix is used to find the matrix but left out of its tag, so hidden-map is written
        // as [map].
        const std::string key = fmt::format("{}{}", prefix, form.key);
        if (form.section != section || !matrices.contains(key)) continue;

        std::string lines;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const std::string code = At(key, {row, column});
                lines += code.empty() ? form.blank : code;
                lines += column + 1 < columns ? form.separator : "\n";
            }
        }
        text += Section(form.key, lines);
    }
    return text;
}

std::string LevelWriter::ValuesOf(const std::string& section) const {
    return values.contains(section) ? values.at(section) : "";
}

LevelText LevelWriter::Text() const {
    std::string screen = Matrices("screen") + ValuesOf("screen");
    for (const auto& [key, lines] : lists) {
        screen += Section(key, fmt::format("{}\n", fmt::join(lines, "\n")));
    }

    std::vector<std::string> sections{
        Section("config", ValuesOf("config")),
        Section("screen", screen),
        Section("target", ValuesOf("target")),
        Section("radio", ValuesOf("radio")),
        Section("help", ValuesOf("help") + Matrices("help")),
        ValuesOf(""),
    };
    // Empty sections would leave extra blank lines in the joined text.
    std::erase(sections, "");
    // The second text holds the hidden layer, and starts from an empty string when nothing hidden
    // was laid.
    return {ConfigReader::WithLevelLineEnds(fmt::format("{}", fmt::join(sections, "\n"))),
            ConfigReader::WithLevelLineEnds(Section("screen", Matrices("screen", kHidden)))};
}

}  // namespace Korvane::Vardelle::LevelMaker
