#pragma once

#include <map>
#include <memory>
#include <optional>

#include "level/loader/level_files.h"
#include "level/loader/read_level.h"
#include "level/spawn/screen_config_converter.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Holds the level that is about to be played or is being played. It survives scene loads: a level is loaded
/// on the map and built in the level scene.
class LevelLoader : public Component {
public:
    static LevelLoader& Instance();

    /// Reads a level and makes it, and its spawn weights, the current ones. A level that is missing or
    /// malformed is a fault: the result is false, nothing has changed, and the caller must not enter it.
    [[nodiscard]] bool LoadLevel(int lv);

    /// From now on level `lv` is read from these texts instead of its asset.
    void SetLevelText(int lv, LevelText text);

    /// The level loaded last; an empty board before the first. The next load ends this reference.
    LevelData& Current() { return *current; }

    /// The same record, for a board to keep. A replay loads the level again while the old board still runs,
    /// so all that belongs to a board reads and changes the board's record, never `Current`.
    std::shared_ptr<LevelData> Share() const { return current; }

    /// Set by the holder of the player's data from its switches.
    LevelSource source;

    /// A level is being started: set by the map's level buttons, cleared by the scene transition.
    bool loading = false;

private:
    LevelText TextOf(int lv) const;

    std::shared_ptr<LevelData> current = std::make_shared<LevelData>();
    std::map<int, LevelText> givenTexts;
    std::optional<ScreenConfigConverter> converter;
};

}  // namespace Korvane::Vardelle
