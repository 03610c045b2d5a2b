/*
 * Splits a text file into lines and each line into words by moving views along the loaded text.
 * NextLine must succeed before the words of a line can be read; each read then uses up one word.
 */
#include "engine/render/sprites/index_reader.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

std::string_view TakeUpTo(char separator, std::string_view& text) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Drops the separator too, but the last piece may have none: with "ab" left, 2 characters are
    // taken and 3 would be dropped, so the count is capped at 2.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

}  // namespace

IndexReader::IndexReader(std::string_view path) {
    std::optional<std::string> content = ReadFile(CurrentPlatform().assetDir + '/' + std::string{path});
    if (!content) ReportFault("missing file \"{}\"", path);
    text = std::move(content).value_or("");
    // The views point into the member text, so it must not change or move from here on.
    rest = text;
}

bool IndexReader::NextLine() {
    if (rest.empty()) return false;
    line = TakeUpTo('\n', rest);
    return true;
}

std::string_view IndexReader::Word() {
    return TakeUpTo(' ', line);
}

}  // namespace engine
