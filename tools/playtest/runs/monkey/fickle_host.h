#pragma once

#include <optional>
#include <string>

#include "app/host/desktop_host.h"
#include "engine/core/random.h"
#include "headless/game/headless_game.h"

namespace Korvane::Vardelle::Playtest {

/// Speaks for the game's recording host: it answers some requests and ignores others, and sends messages
/// that nobody asked for, whole or garbled.
class FickleHost {
public:
    /// Unless it `sells`, no purchase ever comes about. On the `desktop` a purchase and the back key lead to
    /// the desktop host's own dialogs.
    FickleHost(HeadlessGame& game, Random& random, bool sells, bool desktop);

    /// Call it when the game has restarted.
    void Reset();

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

    void AnswerPay(std::string_view skuId);
    void AnswerBack();
    Message AnyMessage();
    std::string AnyRankRow();
    std::string Garble(std::string text);
    bool OneIn(int times) { return random.Range(0, times) == 0; }

    HeadlessGame& game;
    Random& random;
    bool sells;
    std::optional<DesktopHost> desktopHost;
};

}  // namespace Korvane::Vardelle::Playtest
