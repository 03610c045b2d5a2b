#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "content/kit/placement.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "support/engine/interface.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {

using Amounts = std::map<std::string, int>;

/// Tells exactly what the player has gained and lost since it was made, also across a restart.
class Ledger {
public:
    /// Leaves out what has not changed.
    Amounts Changes() const {
        Amounts changes = Stock();
        for (auto& [name, amount] : changes) amount -= start.at(name);
        std::erase_if(changes, [](const auto& change) { return change.second == 0; });
        return changes;
    }

private:
    static Amounts Stock() {
        const GameDataManager& player = GameDataManager::Instance();
        return {{"Coin", player.CoinCount()},
                {"Life", player.LifeAmount()},
                {"Hammer", player.SingleBoosterCount()},
                {"Bomb", player.BombBoosterCount()},
                {"Same", player.SameBoosterCount()},
                {"BeforeColRow", player.GameBeforeItemColRowBreaker()},
                {"BeforeBomb", player.GameBeforeItemBombBreaker()},
                {"BeforeSame", player.GameBeforeItemRainbow()}};
    }

    Amounts start = Stock();
};

/// Ends the game with no word of warning, and starts it again on what was on disk by then.
inline void KillAndRestart(TestGame& game) {
    namespace fs = std::filesystem;
    const TempFolder disk;
    fs::copy(game.SaveDir(), disk.Path(), fs::copy_options::recursive);
    game.Restart([&] {
        fs::remove_all(game.SaveDir());
        fs::copy(disk.Path(), game.SaveDir(), fs::copy_options::recursive);
    });
}

/// Lets `fill` furnish an object that covers the screen, away from the page that holds such widgets.
inline void PlaceOnStage(TestGame& game, std::string name, void (*fill)(SceneObject&)) {
    Instantiate(
        std::move(name), [fill](SceneObject& root) { fill(Kit::Place(root, Kit::Fill())); },
        UIManager::GetCanvas());
    game.Step(2);
}

/// Long enough for any panel to come or go.
inline constexpr double kPanelSeconds = 0.5;

inline void OpenPanel(TestGame& game, UIType type) {
    UIManager::Instance().ShowPanel(type);
    game.Run(kPanelSeconds);
}

inline void ClickAndWait(TestGame& game, std::string_view path) {
    Click(game, path);
    game.Run(kPanelSeconds);
}

inline bool PanelExists(UIType type) {
    return UIManager::Instance().ExistPanel(type);
}

/// The words that are shown on and under an object.
inline std::vector<std::string> WordsIn(const SceneObject& object) {
    std::vector<std::string> words;
    for (const Ref<Text>& text : object.GetAllInChildren<Text>()) words.push_back(text->GetText());
    return words;
}

inline std::vector<std::string> PopupLines() {
    return WordsIn(ObjectAt("PanelVideoReward/Content/Grid"));
}

}  // namespace Korvane::Vardelle
