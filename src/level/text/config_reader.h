#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/text/format_error.h"

/// The syntax of level texts (docs/levels.md). Returned views point into the text that was passed in. A blank
/// text gives an empty list; a malformed one throws FormatError.
namespace Korvane::Vardelle::ConfigReader {

/// Level texts end their lines this way, and some readers accept no other.
inline constexpr std::string_view kLineEnd = "\r\n";

/// The text with every line end as `kLineEnd`, for those who write level texts in code.
std::string WithLevelLineEnds(std::string_view text);

/// "[key]".
std::string Tag(std::string_view key);

/// What stands between the first two "[key]" tags, untrimmed. A "[-key]" before them skips the first.
std::optional<std::string_view> ReadKey(std::string_view str, std::string_view key);

/// Calls `read` with the content of a section, empty when it is absent, and names the section in any
/// FormatError that comes of it.
template <class Read>
auto ReadSection(std::string_view str, std::string_view key, Read&& read) {
    try {
        return read(ReadKey(str, key).value_or(""));
    } catch (const FormatError& error) {
        throw FormatError(Tag(key), error);
    }
}

/// A decimal integer, with white space and a sign allowed.
int ParseInt(std::string_view str);

/// The same, but an empty text is 0.
int ParseIntOrZero(std::string_view str);

int ParseDigit(char character);

/// Returns `value`, which must lie from `lowest` to `highest`; `what` names it in the error.
int RequireRange(std::string_view what, int value, int lowest, int highest);

/// The lines of the trimmed text, split at `kLineEnd` only.
std::vector<std::string_view> ParseLines(std::string_view str);

/// The words between blanks and line ends.
std::vector<std::string_view> ParseWords(std::string_view str);

/// Whether the character is a digit. A sign, a point or a lone line feed looks like part of a number but is
/// none, and is refused.
bool IsMatrixDigit(char character);

/// Digit matrix: one value for each character except blanks and "]". What is no digit reads as 0.
std::vector<int> ParseMatrix(std::string_view str);

/// Bounded digit matrix: exactly `row` by `col` values, cut or filled with zeros at the top and the right.
std::vector<int> ParseIntMatrix(std::string_view str, int row, int col);

/// Character matrix: every character except commas, blanks and tabs.
std::vector<char> ParseMatrixString(std::string_view str);

/// Comma matrix: the first `col` fields of each of the last `row` lines.
std::vector<std::string_view> ParseMatrixString(std::string_view str, int row, int col);

/// Comma list: every field of every line, empty ones too.
std::vector<std::string_view> ParseMatrixStringV2(std::string_view str);

/// Row lists, one after the other, each cut or filled with "0" to `columnCount` entries. A line with commas
/// gives the fields that a comma ends, a line without gives its characters.
std::vector<std::string_view> ParseMatrixStringV3(std::string_view str, int columnCount);

/// Row lists in which the last field of a line needs no comma after it.
std::vector<std::string_view> ParseOpenRowLists(std::string_view str, int columnCount);

/// The lines of the trimmed text, whether they end in `kLineEnd` or a lone line feed.
std::vector<std::string_view> ParseAnyLines(std::string_view str);

}  // namespace Korvane::Vardelle::ConfigReader
