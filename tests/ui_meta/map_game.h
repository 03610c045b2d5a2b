#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "level/loader/level_loader.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"
#include "support/engine/interface.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {

inline const std::string kPages = "GameMainPage/MiddlePanel/Viewport/Pages/";
inline const std::string kLevelButton = kPages + "Home/BottomButton/ButtonEnterLevel";

/// A player at that level, with two stars for each level before it and `newestStars` for that one.
inline std::function<void(GameData&)> AtLevel(int level, int newestStars = 0) {
    return [=](GameData& data) {
        data.levelProgress = level;
        data.levelStarList.assign(level - 1, 2);
        data.levelStarList.push_back(newestStars);
    };
}

/// The game on the map scene, with the splash's waits left out. Every level is the same small one.
class MapGame : public TestGame {
public:
    explicit MapGame(GameOptions options = {}) : TestGame(std::move(options)) { OpenMap(); }

    void OpenMap() {
        const LevelText text = TestLevel{.rows = {"0 1 0", "2 0 3", "1 2 3"}}.Text();
        for (int level = 1; level <= GameDataManager::totalLevelNum; ++level) {
            LevelLoader::Instance().SetLevelText(level, text);
        }
        LoadScene(Configure::LevelSelect);
        Step(3);
    }

    void RestartOnMap() {
        Restart();
        OpenMap();
    }

    /// Clicks, and waits until the page or dialog that this moves has come to rest.
    void Choose(std::string_view path) {
        Click(*this, path);
        Run(0.8);
    }

    static bool Shows(UIType type) {
        const Ref<SceneObject> panel = UIManager::Instance().GetPaneObject(type);
        return panel && panel->IsActive();
    }

    /// The level on the pre-level panel, or 0 while that is not shown.
    static int OfferedLevel() {
        return Shows(UIType::LevelInfo) ? LevelLoader::Instance().Current().level : 0;
    }
};

}  // namespace Korvane::Vardelle
