/*
 * Turns a level number into a name and fetches the text under it, from an asset or, in a developer
 * run, from a plain file. Either way, a missing text comes back empty.
 */
#include "level/loader/level_files.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"

namespace Korvane::Vardelle::ConfigReader {
namespace {

std::string ReadText(std::string_view assetFolder, const std::string& name, LevelSource source) {
    if (source.useExternerLevelFiles && engine::IsDeveloperRun()) {
        const auto file = fmt::format("{}/../Screens/{}.txt", engine::CurrentPlatform().assetDir, name);
        // A missing file doesn't fall back to the asset.
        return engine::ReadFile(file).value_or("");
    }
    const auto* asset = engine::TryLoad<engine::TextAsset>(std::string{assetFolder} + name);
    return asset ? asset->text : "";
}

}  // namespace

std::string LevelName(int level) {
    // Three digits are a minimum: 7 gives "level_001_007", 1234 gives "level_001_1234".
    return fmt::format("level_001_{:03}", level);
}

std::string ReadConfig(int level, LevelSource source) {
    return ReadText(source.useTestScreen ? testConfigPath : configPath, LevelName(level), source);
}

std::string ReadHideConfig(int level, LevelSource source) {
    return ReadText(configPath, LevelName(level) + ".hide", source);
}

}  // namespace Korvane::Vardelle::ConfigReader
