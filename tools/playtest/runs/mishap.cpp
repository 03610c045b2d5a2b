/*
 * Translates between exceptions and outcomes: CatchMishap turns what ended a run into a Mishap,
 * and PlayOut turns a bad end of one level into an exception for it to catch. DeadEnd pairs with
 * Stuck, and Breach with Fault.
 */
#include "playtest/runs/mishap.h"

#include <filesystem>

#include "headless/game/navigator.h"
#include "headless/game/panels.h"
#include "playtest/runs/breach.h"

namespace Korvane::Vardelle::Playtest {

std::optional<Mishap> CatchMishap(LevelPlay& game, const std::string& picture,
                                  const std::function<void()>& run) {
    Mishap mishap;
    try {
        run();
        return std::nullopt;
    } catch (const DeadEnd& error) {
        mishap = {Outcome::Stuck, error.what()};
    } catch (const std::exception& error) {
        // Any other standard exception is a fault, and the message names the screen on which it
        // happened.
        mishap = {Outcome::Fault, fmt::format("{}, in {}", error.what(), DescribeScreen())};
    }

    if (!picture.empty()) {
        std::filesystem::create_directories(std::filesystem::path{picture}.parent_path());
        game.SaveFrame(picture);
    }
    return mishap;
}

PlayResult PlayOut(LevelPlay& game, PlayerKind player, std::uint64_t seed) {
    PlayResult result = PlayToEnd(game, *MakePlayer(player, seed));
    // The caller gets neither of these two outcomes back.
    if (result.outcome == Outcome::Stuck) throw DeadEnd{result.problem};
    if (result.outcome == Outcome::Fault) throw Breach{result.problem};
    return result;
}

}  // namespace Korvane::Vardelle::Playtest
