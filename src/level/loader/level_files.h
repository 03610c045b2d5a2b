#pragma once

#include <string>
#include <string_view>

namespace Korvane::Vardelle {

/// Where the levels come from.
struct LevelSource {
    bool useTestScreen = false;
    /// In a developer run, read plain files from a "Screens" folder beside the asset folder, afresh each
    /// time.
    bool useExternerLevelFiles = false;
};

namespace ConfigReader {

inline constexpr std::string_view configPath = "Levels/Screens/";
inline constexpr std::string_view testConfigPath = "Levels/TestScreens/";

/// A level's name without folder or extension, such as "level_001_007".
std::string LevelName(int level);

/// The level's text; empty when there is no such level.
std::string ReadConfig(int level, LevelSource source = {});

/// The text of its hidden layer, which test levels share with the real ones; empty when it has none.
std::string ReadHideConfig(int level, LevelSource source = {});

}  // namespace ConfigReader
}  // namespace Korvane::Vardelle
