#include "playtest/runs/monkey/screen_watch.h"

#include "board/board.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "headless/game/navigator.h"
#include "headless/interface.h"
#include "pieces/item.h"
#include "playtest/runs/breach.h"
#include "shell/player/init_script.h"
#include "ui_level/boosters/ui_booster_item.h"
#include "ui_meta/map/progress.h"

namespace Korvane::Vardelle::Playtest {
namespace {

void RequireText(const std::string& path, const std::string& text) {
    Require(TextAt(path) == text, R"({} reads "{}" and not "{}")", path, TextAt(path), text);
}

void CheckEnding(int level, int livesLost) {
    if (!FindObject("PanelWin")) return;
    const bool failed = FindObject("PanelFailed") || FindObject("PanelOutOfMove");
    Require(!failed && livesLost == 0 && !FindObject("PanelLevelInfo"), "the level is both won and lost");
    Require(GameDataManager::Instance().GetLevelStar(level) > 0, "the win is not recorded");
}

void CheckBoosterBar() {
    for (const Ref<UIBoosterItem>& booster : FindComponents<UIBoosterItem>()) {
        RequireText(booster->Object().Name() + "/Content/ButtonBooster/Button/Text",
                    std::to_string(GameDataManager::Instance().GetBoosterItemAmount(booster->boosterType)));
    }
}

}  // namespace

void ScreenWatch::Check() {
    const GameDataManager& player = GameDataManager::Instance();
    const int livesBefore = std::exchange(lives, player.LifeAmount());
    // Infinite lives may run out while a level loads.
    const bool wasInfinite = infinite;
    infinite = InitScript::IsInfiniteLife() || (wasInfinite && FindObject("CanvasLoading"));
    if (!board) {
        board = Board::Instance();
        livesLost = 0;
        if (board) Require(lives > 0 || infinite || wasInfinite, "a level began with no life");
        return;
    }

    const int level = board->Level().level;
    livesLost += std::max(livesBefore - lives, 0);
    Require(!Progress::IsLocked(level), "level {} is played while it is locked", level);
    Require(livesLost <= 1, "one level cost {} lives", livesLost);
    CheckEnding(level, livesLost);
    CheckBoosterBar();
}

void ScreenWatch::CheckHome() {
    const GameDataManager& player = GameDataManager::Instance();
    const std::string bar = "GameMainPage/TopBarPage/Frame/";
    RequireText(bar + "ButtonCoin/Text", std::to_string(player.CoinCount()));
    RequireText(bar + "ButtonStar/Text", Progress::StarTotalText());
    RequireText(bar + "BarLife/Icon/Text", std::to_string(player.LifeAmount()));
    RequireText(Navigator::OnPage("Home/BottomButton/ButtonEnterLevel/Text"),
                fmt::format("Level {}", player.LevelProgress()));
    RequireText(Navigator::OnPage("Lives/PlayerInfo/Button/Text"), player.Username());

    Require(!Progress::IsNewestLevelWon() || InitScript::IsAllLevelPassed(), "a win has led to nothing");
    Require(Time::Scale() == 1, "time runs at {} times its speed", Time::Scale());
    Require(!FindComponent<Item>(), "a piece has outlived its level");
}

}  // namespace Korvane::Vardelle::Playtest
