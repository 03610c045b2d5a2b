#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// Reads one of the tables that the build writes: lines of words with one blank between them.
class IndexReader {
public:
    /// `path` is relative to the asset folder. A missing file is a fault and has no lines.
    explicit IndexReader(std::string_view path);
    IndexReader(const IndexReader&) = delete;
    IndexReader& operator=(const IndexReader&) = delete;

    /// Moves to the next line; false when there is none.
    bool NextLine();
    /// The line's next word.
    std::string_view Word();

    /// The next word as a number, or 0.
    template <class T = float>
    T Number() {
        const std::string_view word = Word();
        T value{};
        std::from_chars(word.data(), word.data() + word.size(), value);
        return value;
    }

    Vec2 Pair() { return {Number(), Number()}; }

private:
    std::string text;
    std::string_view rest, line;
};

}  // namespace engine
