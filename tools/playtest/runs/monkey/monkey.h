#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "headless/game/navigator.h"
#include "playtest/runs/mishap.h"
#include "playtest/runs/monkey/fickle_host.h"
#include "playtest/runs/monkey/hands.h"
#include "playtest/runs/monkey/saves.h"
#include "playtest/runs/monkey/screen_watch.h"
#include "playtest/runs/record_watch.h"

namespace Korvane::Vardelle::Playtest {

struct MonkeyResult {
    std::int64_t frames = 0;
    /// How often each panel came up, by its name.
    std::map<std::string_view, int> panelsSeen;
    std::map<std::string, int> presses;
    std::optional<Mishap> mishap;
    /// The last things that the monkey did.
    std::deque<std::string> trail;
};

/// Does anything that a player, a device and a host can do, in any order, to a game of its own. It checks
/// the player's record after each step, and now and then that the game can still be played and left. The
/// seed chooses its save, and a host with videos or the desktop's; the same seed always does the same.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    static bool HasVideos(std::uint64_t seed) { return seed % 2 == 0; }

    /// Goes on for at least that many frames, then home and into a level. `picture` is the file for the
    /// screen at a mishap.
    MonkeyResult Run(std::int64_t frames, const std::string& picture);

private:
    void Act();
    void Pause();
    void Look();
    void Note(std::string deed);

    std::string PlayOnBoard();
    std::string PlayWell();
    std::string FinishLevel();
    std::string EnterLevel();
    std::string GoHome();
    std::string Leave();
    std::string Restart();
    std::string Resize();

    Random random;
    LevelPlay game;
    RecordWatch watch{game};
    ScreenWatch screens;
    Navigator navigator{game};
    Hands hands{game, random};
    FickleHost host;
    bool videos;
    std::vector<std::string_view> shown;
    MonkeyResult result;
};

}  // namespace Korvane::Vardelle::Playtest
