#pragma once

#include <span>
#include <string>

#include "level/model/level_data.h"
#include "level/text/format_error.h"

namespace engine {
class Random;
}

namespace Korvane::Vardelle {

class ScreenConfigConverter;

struct LevelText {
    std::string text;
    std::string hiddenText{};  ///< Empty when the level has no hidden layer.
};

/// What reading a level needs besides its text.
struct LevelReadContext {
    engine::Random& random;  ///< Colours the specials that tools put on random pieces.
    const ScreenConfigConverter& converter;
    std::span<const std::string> radioKeys{};         ///< The keys that [radio] may use.
    int magicChargePoint = kDefaultMagicChargePoint;  ///< Inherited by a level that states none.
};

/// Reads level number `level` from its texts (docs/levels.md), touching nothing but the random generator.
/// Throws FormatError, naming the level, the section and the fault.
LevelData ReadLevel(int level, const LevelText& source, const LevelReadContext& context);

}  // namespace Korvane::Vardelle
