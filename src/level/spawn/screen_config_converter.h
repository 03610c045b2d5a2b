#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "level/spawn/screen_config_data.h"

namespace engine {
class Random;
}

namespace Korvane::Vardelle {

/// Turns the tokens of a spawn script into pieces.
class ScreenConfigConverter {
public:
    /// Draws the colour of each special's token, which then holds for as long as the converter lives.
    explicit ScreenConfigConverter(engine::Random& random);

    /// The piece that a token names; nothing for "NULL" and any unknown token. Throws FormatError for a
    /// malformed timebomb.
    std::optional<ItemCreator> Convert(std::string_view token) const;

private:
    std::map<std::string_view, ItemCreator> specials;
};

}  // namespace Korvane::Vardelle
