/*
 * Cuts sections out of a level text and breaks them into lines, fields, characters or numbers. A
 * section is found by its tag, then handed to one of the parsers, which trim it before they split
 * it. Two ways of splitting lines underlie them: one accepts CR LF alone, the other a lone LF too.
 * Much of the output is views, so the text must outlive the results. Malformed content leaves as a
 * FormatError, to which the section's name is added on the way out.
 */
#include "level/text/config_reader.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace Korvane::Vardelle::ConfigReader {
namespace {

using engine::Split;
using engine::Trim;

constexpr auto npos = std::string_view::npos;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// A piece of a faulty text, short and printable enough for a one-line message.
std::string Quote(std::string_view text) {
    constexpr std::size_t kLongest = 24;
    std::string shown{text.substr(0, kLongest)};
    // Control characters and bytes beyond ASCII become "?", so that a stray line end cannot break
    // up the message.
    std::ranges::replace_if(
        shown, [](char c) { return c < ' ' || c > '~'; }, '?');
    return fmt::format("\"{}\"", shown);
}

// Surplus lines are dropped from the top; with fewer than `count`, all are returned and the caller
// has to deal with the gap.
std::vector<std::string_view> LastLines(std::string_view str, int count) {
    auto lines = ParseAnyLines(str);
    if (std::ssize(lines) > count) lines.erase(lines.begin(), lines.end() - count);
    return lines;
}

std::vector<std::string_view> ParseRowLists(std::string_view str, int columnCount, bool keepLastField) {
    std::vector<std::string_view> entries;
    for (const std::string_view line : ParseAnyLines(str)) {
        std::vector<std::string_view> row;
        if (line.find(',') == npos) {
            // The loop variable must be a reference: its address becomes a view into the text, and
            // the address of a copy would dangle.
            for (const char& character : line) row.emplace_back(&character, 1);
        } else {
            row = Split(line, ",");
            // "1,2,3" keeps the 3 only if the last field may stay open. "1,2," loses its empty
            // last field either way.
            if (!keepLastField || Trim(row.back()).empty()) row.pop_back();
        }
        // Cuts and fills at once: with 4 columns the fields 1, 2 become 1, 2, 0, 0, and a fifth
        // field would go.
        row.resize(columnCount, "0");
        entries.insert(entries.end(), row.begin(), row.end());
    }
    return entries;
}

}  // namespace

std::string WithLevelLineEnds(std::string_view text) {
    std::string result;
    for (const char character : text) {
        // The result's last character is the one just copied, so an existing CR LF is left as it
        // is and a second run changes nothing.
        if (character == '\n' && !result.ends_with('\r')) result += '\r';
        result += character;
    }
    return result;
}

std::string Tag(std::string_view key) {
    return fmt::format("[{}]", key);
}

// The same tag opens and closes a section. Without a second tag there is no section, rather than
// one that runs to the end.
std::optional<std::string_view> ReadKey(std::string_view str, std::string_view key) {
    const std::string tag = Tag(key);
    auto open = str.find(tag);
    // In "[-a]1[a]2[a]3[a]" the search moves on to the second "[a]" and the result is "3". When
    // there is no "[-a]", find gives npos, which is not below `open`.
    if (open != npos && str.find(fmt::format("[-{}]", key)) < open) open = str.find(tag, open + tag.size());
    if (open == npos) return std::nullopt;

    const auto begin = open + tag.size();
    const auto close = str.find(tag, begin);
    if (close == npos) return std::nullopt;
    return str.substr(begin, close - begin);
}

int ParseInt(std::string_view str) {
    if (const auto value = engine::ParseInt(str)) return *value;
    // Tells an absent number from an unreadable one, as quoting an empty text would explain
    // little.
    if (Trim(str).empty()) throw FormatError("a number is missing");
    throw FormatError(fmt::format("{} is not a whole number", Quote(Trim(str))));
}

// Only a text of length 0 counts as empty; one of blanks goes on to ParseInt.
int ParseIntOrZero(std::string_view str) {
    return str.empty() ? 0 : ParseInt(str);
}

int ParseDigit(char character) {
    if (!IsDigit(character)) throw FormatError(fmt::format("{} is not a digit", Quote({&character, 1})));
    return character - '0';
}

int RequireRange(std::string_view what, int value, int lowest, int highest) {
    if (value >= lowest && value <= highest) return value;
    throw FormatError(fmt::format("{} {} is outside {} to {}", what, value, lowest, highest));
}

// A lone LF stays inside its line, where IsMatrixDigit can find and refuse it.
std::vector<std::string_view> ParseLines(std::string_view str) {
    if (Trim(str).empty()) return {};
    return Split(Trim(str), kLineEnd);
}

std::vector<std::string_view> ParseAnyLines(std::string_view str) {
    std::vector<std::string_view> lines;
    for (const std::string_view stretch : ParseLines(str)) {
        for (const std::string_view line : Split(stretch, "\n")) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string_view> ParseWords(std::string_view str) {
    std::vector<std::string_view> words;
    for (const std::string_view line : ParseLines(str)) {
        for (const std::string_view word : Split(line, " ")) {
            if (!word.empty()) words.push_back(word);
        }
    }
    return words;
}

bool IsMatrixDigit(char character) {
    if (character == '\n') throw FormatError("a line ends in LF alone, level texts need CR LF");
    if (character == '+' || character == '-' || character == '.') {
        throw FormatError(fmt::format("\"{}\" is not a digit", character));
    }
    return IsDigit(character);
}

std::vector<int> ParseMatrix(std::string_view str) {
    std::vector<int> values;
    for (const std::string_view line : ParseLines(str)) {
        for (const char character : line) {
            // "12 3]" and "x4" on two lines give 1, 2, 3, 0, 4. Rows are not padded, so the values
            // form a rectangle only if the text does.
            if (character == ' ' || character == ']') continue;
            values.push_back(IsMatrixDigit(character) ? ParseDigit(character) : 0);
        }
    }
    return values;
}

std::vector<int> ParseIntMatrix(std::string_view str, int row, int col) {
    const auto lines = LastLines(str, row);
    if (lines.empty()) return {};

    // LastLines returns no more than `row` lines, so the unsigned subtraction cannot wrap. With 3
    // rows of 2, the lines "12" and "3" give 0, 0, 1, 2, 3, 0.
    std::vector<int> values((row - lines.size()) * col, 0);
    for (const std::string_view line : lines) {
        for (int j = 0; j < col; ++j) {
            values.push_back(j < std::ssize(line) && IsDigit(line[j]) ? ParseDigit(line[j]) : 0);
        }
    }
    return values;
}

// Characters that are no digits are kept as they are, in contrast to ParseMatrix, and the breaks
// between lines are lost.
std::vector<char> ParseMatrixString(std::string_view str) {
    std::vector<char> characters;
    for (const std::string_view line : ParseLines(str)) {
        for (const char character : line) {
            if (character != ',' && character != ' ' && character != '\t') characters.push_back(character);
        }
    }
    return characters;
}

// Surplus fields are ignored but missing ones throw. Missing lines are not filled in, so a short
// text gives fewer than `row` times `col` entries.
std::vector<std::string_view> ParseMatrixString(std::string_view str, int row, int col) {
    std::vector<std::string_view> entries;
    int lineNumber = 0;
    for (const std::string_view line : LastLines(str, row)) {
        ++lineNumber;
        const auto fields = Split(line, ",");
        if (std::ssize(fields) < col) {
            throw FormatError(
                fmt::format("line {} has {} fields, {} are needed", lineNumber, fields.size(), col));
        }
        entries.insert(entries.end(), fields.begin(), fields.begin() + col);
    }
    return entries;
}

std::vector<std::string_view> ParseMatrixStringV2(std::string_view str) {
    std::vector<std::string_view> entries;
    for (const std::string_view line : ParseLines(str)) {
        for (const std::string_view field : Split(line, ",")) entries.push_back(field);
    }
    return entries;
}

std::vector<std::string_view> ParseMatrixStringV3(std::string_view str, int columnCount) {
    return ParseRowLists(str, columnCount, /*keepLastField=*/false);
}

std::vector<std::string_view> ParseOpenRowLists(std::string_view str, int columnCount) {
    return ParseRowLists(str, columnCount, /*keepLastField=*/true);
}

}  // namespace Korvane::Vardelle::ConfigReader
