#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "shell/player/game_data_manager.h"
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

}  // namespace Korvane::Vardelle
