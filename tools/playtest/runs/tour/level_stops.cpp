/*
 * Walks through the screens around and inside a level, from its offer to its win or loss, and
 * takes pictures on the way. A stop is a function that drives the game through its Visit, after it
 * has set the stock, coins or progress that the scene depends on. LevelStops gives these functions
 * their names.
 */
#include <fmt/core.h>

#include "board/board.h"
#include "headless/game/navigator.h"
#include "level/loader/level_loader.h"
#include "playtest/players/player.h"
#include "playtest/runs/tour/stops.h"
#include "ui_meta/map/progress.h"

namespace Korvane::Vardelle::Playtest {
namespace {

constexpr int kLevelsInChapter = 60;
constexpr int kUsualLevel = 12;
/// Enough for any level to be won with moves left over for bonus time.
constexpr int kMovesToSpare = 45;

void PreLevel(Visit& visit) {
    // The bomb is in stock and can be picked below, while the rainbow, at 0, has to be bought.
    Visit::Player().SetGameBeforeItemBombBreaker(2);
    Visit::Player().SetGameBeforeItemRainbow(0);
    visit.OpenMap();
    Progress::OfferLevel(2);
    visit.Await("PanelLevelInfo");
    visit.Shoot("locked");
    // Both offers use the same panel name, so the first is closed before the second is opened.
    visit.Choose("PanelLevelInfo/Content/ButtonClose");

    visit.host.hasVideo = true;
    Progress::OfferLevel(Progress::NewestLevel());
    visit.Choose("PanelLevelInfo/Content/SpecialItemContainer/ItemBomb");
    visit.Shoot("picked");
    visit.Choose("PanelLevelInfo/Content/SpecialItemContainer/ItemSame");
    visit.Shoot("buy");
}

void Opening(Visit& visit) {
    visit.EnterLevel(kUsualLevel);
    visit.Await("PopupTarget");
    visit.Shoot();
}

/// The last level but one of each chapter, a few moves in.
void Chapters(Visit& visit) {
    constexpr int kMoves = 4;
    Visit::Reach(GameDataManager::totalLevelNum);
    // Visits levels 59, 119, 179 and so on, below the total.
    for (int level = kLevelsInChapter - 1; level < GameDataManager::totalLevelNum;
         level += kLevelsInChapter) {
        visit.Play(level);
        const auto player = MakePlayer(PlayerKind::Greedy, 1);
        for (int move = 0; move < kMoves && visit.WaitForRest(); ++move) player->Act(visit, true);
        // The loop ends after the fourth act without a wait, so the board may still be moving.
        visit.WaitForRest();
        visit.Shoot(fmt::format("{:03}", level));
    }
}

void Tutorials(Visit& visit) {
    LevelLoader& loader = LevelLoader::Instance();
    for (int level = 1; level <= GameDataManager::totalLevelNum; ++level) {
        // `Current` is read only after a load that succeeded; levels without help are passed over.
        if (!loader.LoadLevel(level) || !loader.Current().hasHelp) continue;
        Visit::Reach(level);
        visit.Play(level);
        visit.Await("NewbieHelp");
        visit.Shoot(fmt::format("{:03}", level));
    }
}

void Pause(Visit& visit) {
    visit.Play(kUsualLevel);
    visit.Choose("PanelTop/ButtonPause");
    visit.Shoot();
}

void BuyBooster(Visit& visit) {
    // Without stock the button leads to the purchase panel, and with just 10 coins the attempt to
    // buy leads on to the shop.
    Visit::Player().SetBombBoosterCount(0);
    Visit::Player().SetCoinCount(10);
    visit.host.hasVideo = true;
    visit.Play(kUsualLevel);
    visit.Choose("BoosterBomb/Content/ButtonBooster");
    visit.Shoot();
    visit.Choose("PanelBuyProps/Content/ButtonBuy");
    visit.Shoot("shop");
}

void Losing(Visit& visit) {
    visit.Play(kUsualLevel);
    for (const auto& [offer, answer] : {std::pair{"offer", "ButtonBuy"}, {"second-offer", "ButtonClose"}}) {
        // The first answer buys the level on, so the moves are set to 0 again for the second
        // offer, which is declined and leads to the failure.
        Visit::GetBoard().SetMoveLeft(0);
        visit.Await("PanelOutOfMove");
        visit.Shoot(offer);
        visit.Choose(fmt::format("PanelOutOfMove/Content/{}", answer));
    }
    visit.Await("PanelFailed");
    visit.Shoot("failed");
}

void OutOfTime(Visit& visit) {
    // Nobody moves here: the limit of 8 seconds is what brings up the offer.
    visit.Play({.rows = {"* * * * *", "* * * * *", "* * * * *", "* * * * *", "* * * * *"}, .seconds = 8});
    visit.Shoot();
    visit.Await("PanelOutOfMove");
    visit.Shoot("offer");
}

void Winning(Visit& visit) {
    visit.Play(kUsualLevel);
    const auto player = MakePlayer(PlayerKind::Greedy, 1);
    Board& board = Visit::GetBoard();
    board.SetMoveLeft(kMovesToSpare);
    // Stops when the targets are met, the moves are used up or the board does not come to rest.
    // The wait for the bonus panel below counts on the first of these.
    while (!board.IsTargetsComplete() && board.MoveLeft() > 0 && visit.WaitForRest()) {
        player->Act(visit, true);
    }
    Navigator{visit}.WaitFor("UIPanelBonusTimeContinue");
    visit.Film({0.5, 1.5, 3, 4.5});
    visit.Await("PanelWin");
    visit.Film({0, 2});
}

}  // namespace

std::vector<Stop> LevelStops() {
    return {
        {"level-offered", PreLevel},       {"level-opening", Opening},
        {"level-chapter", Chapters},       {"level-pause", Pause},
        {"level-losing", Losing},          {"level-timed", OutOfTime},
        {"level-buy-booster", BuyBooster}, {"level-winning", Winning},
        {"tutorial", Tutorials},
    };
}

}  // namespace Korvane::Vardelle::Playtest
