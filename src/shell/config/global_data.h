#pragma once

namespace Korvane::Vardelle {

/// The switches that a build is published with.
struct GlobalData {
    int InitialLevelProgress = 1;
    bool UseLocalSaveFile = true;
    bool StartNewGame = false;
    bool UseTestScreen = false;
    bool UseCheatUI = false;
    bool OpenLifeSystem = true;
    bool UseSDK = true;

    /// Reads "Config/PublishVersionGlobalData". When it cannot be read, that is a fault and the defaults
    /// hold.
    static GlobalData Load();
};

}  // namespace Korvane::Vardelle
