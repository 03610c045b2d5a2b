/*
 * Gathers a level's texts and the reading context, has them parsed into a fresh record, and swaps
 * that record in with its spawn weights.
 */
#include "level/loader/level_loader.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "level/spawn/ratio_manager.h"
#include "shell/config/tables/sheets.h"

namespace Korvane::Vardelle {
namespace {

std::vector<std::string> RadioKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, row] : ScreenRadioTableSheet::GetDictionary()) keys.push_back(key);
    return keys;
}

}  // namespace

LevelLoader& LevelLoader::Instance() {
    return Service<LevelLoader>("LevelLoader");
}

bool LevelLoader::LoadLevel(int lv) {
    // Built at the first load and kept for later ones.
    if (!converter) converter.emplace(PlayRandom());
    try {
        // Reading finishes before the assignment, so an error leaves the old record in place. That
        // record also supplies the charge that the new level may inherit.
        current = std::make_shared<LevelData>(
            ReadLevel(lv, TextOf(lv), {PlayRandom(), *converter, RadioKeys(), current->magicChargePoint}));
    } catch (const FormatError& error) {
        ReportFault(error.what());
        return false;
    }
    RatioMgr::LoadRatio(*current);
    return true;
}

void LevelLoader::SetLevelText(int lv, LevelText text) {
    givenTexts[lv] = std::move(text);
}

LevelText LevelLoader::TextOf(int lv) const {
    // A given text replaces both the main and the hidden one.
    if (const auto given = givenTexts.find(lv); given != givenTexts.end()) return given->second;
    return {ConfigReader::ReadConfig(lv, source), ConfigReader::ReadHideConfig(lv, source)};
}

}  // namespace Korvane::Vardelle
