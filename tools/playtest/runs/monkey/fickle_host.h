#pragma once

#include <string>

#include "engine/core/random.h"
#include "headless/game/headless_game.h"

namespace Korvane::Vardelle::Playtest {

/// Speaks for the game's recording host: it answers some requests and ignores others, and sends messages
/// that nobody asked for, whole or garbled.
class FickleHost {
public:
    /// Unless it `sells`, no purchase ever comes about.
    FickleHost(HeadlessGame& game, Random& random, bool sells) : game(game), random(random), sells(sells) {}

    /// Deals with the calls that the game has made since the last time, and forgets them.
    void Answer();

    /// Each gives a few words that describe what was sent.
    std::string SendValid();

    /// The game may report the message as unreadable; any other fault throws `Breach`.
    std::string SendGarbled();

private:
    struct Message {
        std::string method, text;
    };

    Message AnyMessage();
    std::string AnyRankRow();
    std::string Garble(std::string text);
    bool OneIn(int times) { return random.Range(0, times) == 0; }

    HeadlessGame& game;
    Random& random;
    bool sells;
};

}  // namespace Korvane::Vardelle::Playtest
