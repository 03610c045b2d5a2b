/*
 * Compares what the running game shows with the record in GameDataManager, and throws through
 * Require at the first difference. Check carries the lives, the infinite flag and the board from
 * one call to the next, so that it can add up what a level costs. CheckHome keeps no state and
 * reads the home page as it stands.
 */
#include "playtest/runs/monkey/screen_watch.h"

#include <set>

#include "board/board.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "headless/game/navigator.h"
#include "headless/interface.h"
#include "pieces/item.h"
#include "playtest/runs/breach.h"
#include "shell/config/paths/prefab_paths.h"
#include "shell/player/init_script.h"
#include "ui_level/boosters/ui_booster_item.h"
#include "ui_meta/map/progress.h"

namespace Korvane::Vardelle::Playtest {
namespace {

void RequireText(const std::string& path, const std::string& text) {
    Require(TextAt(path) == text, R"({} reads "{}" and not "{}")", path, TextAt(path), text);
}

/// The objects made from the template at `path` that are active now.
int CountMadeFrom(std::string_view path) {
    // Without a slash `rfind` gives npos, which plus one wraps to 0, so the whole path is the
    // name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // An object turns up once for each of its components; the set counts it once.
    std::set<const SceneObject*> made;
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component->Object().Name() == name) made.insert(&component->Object());
    }
    return static_cast<int>(made.size());
}

/// A counter of the top bar shows the record less what is still flying to it, and the record once that has
/// landed.
void CheckCounter(const std::string& path, int record, std::string_view flyer) {
    // With 120 coins on record and 3 flyers out, the bar must read 117: each flyer stands for one.
    const int flying = CountMadeFrom(flyer);
    Require(TextAt(path) == std::to_string(record - flying),
            R"({} reads "{}" and not "{}", with {} on the way)", path, TextAt(path), record - flying, flying);
}

// Does nothing until the win panel is up. From then on a failure, a lost life or the panel that
// offers a level contradicts it, and the level needs at least one star on record.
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
        // Infinite lives at the previous check count too, as they may have run out just as the
        // level began.
        if (board) Require(lives > 0 || infinite || wasInfinite, "a level began with no life");
        return;
    }

    const int level = board->Level().level;
    // Gains are not set against losses: 5, 4, 5, 4 lives within a level sum to 2 lost and fail the
    // check below.
    livesLost += std::max(livesBefore - lives, 0);
    Require(!Progress::IsLocked(level), "level {} is played while it is locked", level);
    Require(livesLost <= 1, "one level cost {} lives", livesLost);
    CheckEnding(level, livesLost);
    CheckBoosterBar();
}

void ScreenWatch::CheckHome() {
    const GameDataManager& player = GameDataManager::Instance();
    const std::string bar = "GameMainPage/TopBarPage/Frame/";
    CheckCounter(bar + "ButtonCoin/Text", player.CoinCount(), Configure::FlyingCoin);
    RequireText(bar + "ButtonStar/Text", Progress::StarTotalText());
    CheckCounter(bar + "BarLife/Icon/Text", player.LifeAmount(), Configure::FlyingLife);
    RequireText(Navigator::OnPage("Home/BottomButton/ButtonEnterLevel/Text"),
                fmt::format("Level {}", player.LevelProgress()));
    RequireText(Navigator::OnPage("Lives/PlayerInfo/Button/Text"), player.Username());

    // A newest level that is already won is accepted only when all levels are passed.
    Require(!Progress::IsNewestLevelWon() || InitScript::IsAllLevelPassed(), "a win has led to nothing");
    Require(Time::Scale() == 1, "time runs at {} times its speed", Time::Scale());
    Require(!FindComponent<Item>(), "a piece has outlived its level");
}

}  // namespace Korvane::Vardelle::Playtest
