#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "level/loader/read_level.h"

namespace Korvane::Vardelle {

/// The lines of a matrix, top row first.
struct Rows {
    Rows() = default;
    Rows(std::initializer_list<std::string> rows) : lines(rows) {}

    std::vector<std::string> lines;
};

/// A level in a few lines, from which its text is written.
struct LevelSketch {
    /// Piece codes of docs/levels.md with blanks between them: colours `0` to `5`, `8` the rainbow, `*` any
    /// colour, `Z` nothing, and so on. A colour may carry a mark: `0-` row breaker, `0|` column breaker,
    /// `0b` bomb, `0f` butterfly, `0e` egg. `.` is a hole. `~` is filler: colours `4` and `5` in a
    /// chequered pattern, which makes no match while it stands.
    Rows rows;
    /// Further sections of `[screen]`, by key: `{{"jelly", {"010", "000"}}}`.
    std::map<std::string, Rows> layers;
    /// The content of `[target]`. By default there is one target, which is out of reach.
    std::string targets = "[target_s0]999[target_s0]";
    /// Further sections, such as `[help]`.
    std::string extra;
    /// The codes of the hidden layer, without marks.
    Rows hidden;

    /// In a test: whether new pieces come in. Without them it sees only what its own move did.
    bool refills = false;
    int number = 50;
    int moves = 20;
    int seconds = 0;
    int colors = 5;
    int threeStarScore = 10000;
    int chargeNeeded = 9999;

    LevelText Text() const;
};

}  // namespace Korvane::Vardelle
