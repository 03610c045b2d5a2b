#pragma once

#include "engine/platform/platform.h"
#include "shell/player/game_data_manager.h"

namespace Korvane::Vardelle {

/// A player has none of the developer's keys.
inline bool CheatKeysWork() {
    return IsDeveloperRun() || GameDataManager::Instance().useCheatUI;
}

}  // namespace Korvane::Vardelle
