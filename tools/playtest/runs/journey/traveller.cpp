/*
 * Plays each level by the real screens: it offers and enters the level, lets a greedy player
 * finish it, accepts the loss and tries again, or collects what the win brings. Pass drives the
 * loop. Attempt leaves either the win or the open out-of-moves panel, and AcceptLoss and AfterWin
 * each start from that screen. Lives, coins and stars are compared with the player's record along
 * the way, and the diary, shared with the errands, counts what happened.
 */
#include "playtest/runs/journey/traveller.h"

#include "board/board.h"
#include "engine/core/ranges.h"
#include "engine/scene/scene.h"
#include "headless/interface.h"
#include "playtest/runs/mishap.h"
#include "shell/config/configure.h"
#include "shell/player/init_script.h"
#include "ui_level/wares.h"

namespace Korvane::Vardelle::Playtest {
namespace {

using namespace std::literals;

/// A level that is lost this often counts as a dead end.
constexpr int kMostAttempts = 100;
/// From this attempt on the player spends pre-level items and coins.
constexpr int kFirstLavishAttempt = 3;

// A level that divides by this is followed by a day away, so 6, 12 and 18.
constexpr int kLevelsPerDay = 6;
constexpr int kLevelsPerRoundOfTabs = 5;

// A restart frees all memory, so there is none between the first levels and the last: the readings in
// between show what one long run keeps.
/// The game is closed on the win panel, ahead of the star flow, or on the map after it.
constexpr std::array kClosedOnWinPanel{2, 13, 19};
constexpr std::array kClosedOnMap{4, 9, 16};

/// The first levels are hardly ever lost, so before this one the player gives up until no life is left.
constexpr int kLevelWithoutLives = 3;

// The index of a slot is also the number given to BeforeItemWare, so the order here matters.
constexpr std::array kItemSlots{"ItemColRow", "ItemBomb", "ItemSame"};

}  // namespace

void Traveller::Pass(int level) {
    if (level == kLevelWithoutLives) SpendAllLives();

    for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
        const PlayResult result = Attempt(level, attempt);
        // The request carries the seed of the whole journey; Attempt derives the seed of each play
        // from it.
        listener({.name = std::to_string(level), .seed = seed}, result);
        watch.Check();
        game.host.Forget();
        game.mixer.effects.clear();
        if (result.outcome == Outcome::Won) return AfterWin(level, result.stars);
        AcceptLoss(attempt);
    }
    throw DeadEnd{fmt::format("the level was lost {} times", kMostAttempts)};
}

// The coins are counted after the restart and again on the home page, so a reward that is paid
// once more on the way there shows as a difference.
void Traveller::Finish() {
    Restart(1h);
    const int coins = game.Player().CoinCount();
    navigator.GoHome();
    watch.Check();
    Require(game.Player().CoinCount() == coins, "a reward was paid a second time");
}

PlayResult Traveller::Attempt(int level, int attempt) {
    const bool lavish = attempt >= kFirstLavishAttempt;
    navigator.OfferNextLevel();
    if (lavish) PickItems();
    if (game.Player().LifeAmount() == 0) ++diary["waitsForLife"];
    navigator.EnterOfferedLevel();
    Require(game.GetBoard().Level().level == level, "another level was entered");

    const std::int64_t firstFrame = game.FramesRun();
    if (game.GetBoard().inNewbieHelp) ++diary["tutorials"];
    navigator.CompleteTutorial();

    PlayResult result;
    do {
        // The frame count moves on between plays, so the play after bought moves gets a new seed
        // instead of repeating the last one.
        result = PlayOut(game, PlayerKind::Greedy, seed + game.FramesRun());
    } while (result.outcome == Outcome::Lost && lavish && BuyMoreMoves());
    // Replaces the frames of the last play with those of the whole attempt, tutorial and bought
    // moves included.
    result.frames = game.FramesRun() - firstFrame;
    return result;
}

void Traveller::PickItems() {
    for (int item = 0; item < std::ssize(kItemSlots); ++item) {
        const std::string slot =
            fmt::format("PanelLevelInfo/Content/SpecialItemContainer/{}", kItemSlots[item]);
        if (BeforeItemWare(item).Stock() == 0 || !IsLive(FindAt(slot))) continue;
        navigator.Press(slot);
        ++diary["itemsUsed"];
    }
}

// On false the panel stays open, which AcceptLoss needs, as it begins with that panel's close
// button.
bool Traveller::BuyMoreMoves() {
    navigator.WaitFor("PanelOutOfMove");
    // The price is taken from the button itself. With 100 coins and a price of 100 nothing is left
    // and the offer is bought; with 99 the result is -1 and it is refused.
    const int coinsLeft =
        game.Player().CoinCount() - std::stoi(TextAt("PanelOutOfMove/Content/ButtonBuy/Price/Text"));
    if (coinsLeft < 0) return false;

    navigator.Press("PanelOutOfMove/Content/ButtonBuy");
    Require(game.Player().CoinCount() == coinsLeft, "more moves did not cost their price");
    if (!game.RunUntil([] { return !FindObject("PanelOutOfMove"); })) throw DeadEnd{"the offer stays open"};
    ++diary["offersBought"];
    return true;
}

void Traveller::AcceptLoss(int attempt) {
    // Read before the panel closes, since closing it takes the life. From 5 lives 4 must remain,
    // or all 5 while life is infinite.
    const int livesLeft = game.Player().LifeAmount() - (InitScript::IsInfiniteLife() ? 0 : 1);
    navigator.Press("PanelOutOfMove/Content/ButtonClose");
    navigator.WaitFor("PanelFailed");
    Require(game.Player().LifeAmount() == livesLeft, "the loss did not cost one life");
    ++diary["livesLost"];

    // Odd attempts replay from the fail panel and even ones go by the home page, so both ways back
    // into a level are used.
    if (attempt % 2 == 0) {
        navigator.GoHome();
    } else {
        navigator.Press("PanelFailed/Content/ButtonReplay");
    }
}

void Traveller::SpendAllLives() {
    for (int lives = game.Player().LifeAmount(); lives > 0; --lives) {
        navigator.EnterNextLevel();
        navigator.GoHome();
        Require(game.Player().LifeAmount() == lives - 1, "giving up did not cost one life");
        ++diary["livesLost"];
    }
}

void Traveller::AfterWin(int level, int stars) {
    navigator.WaitFor("PanelWin");
    Require(game.Player().GetLevelStar(level) == stars, "the win's stars were not recorded");
    // The day passes while the win panel is still open.
    if (level % kLevelsPerDay == 0) game.LeaveFor(24h);

    // On levels 2, 13 and 19 the restart takes the place of the quit button, and the errands below
    // must still find everything that the win owes.
    if (Holds(kClosedOnWinPanel, level)) {
        Restart(10min);
    } else {
        navigator.Press("PanelWin/Content/ButtonQuitNoAD");
        game.RunUntilScene(Configure::LevelSelect);
    }
    errands.Celebrate(level);
    errands.OpenChests();
    if (level % kLevelsPerRoundOfTabs == 0) {
        errands.VisitTeam();
        errands.ClaimTasks();
    }
    if (Holds(kClosedOnMap, level)) Restart(3h);
    watch.Check();
}

void Traveller::Restart(std::chrono::seconds time) {
    watch.Restart(time);
    ++diary["restarts"];
}

}  // namespace Korvane::Vardelle::Playtest
