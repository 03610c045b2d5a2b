/*
 * Finds its way through the game's screens by pressing what a player could press. `Press` and
 * `WaitFor` rest on `Await`, which steps the game until a condition holds and clears late rewards
 * on the way. `Travel` serves the longer trips: it looks, takes one way out of whatever is on
 * screen, lets a moment pass and looks again. A wait or trip that runs out of time ends in a
 * `DeadEnd`, whose message describes the screen.
 */
#include "headless/game/navigator.h"

#include "board/board.h"
#include "board/core/input/booster.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "headless/game/panels.h"
#include "headless/interface.h"
#include "level/loader/level_loader.h"
#include "shell/config/configure.h"
#include "ui_level/boosters/ui_booster_item.h"
#include "ui_meta/home/game_main_page.h"
#include "ui_meta/map/progress.h"

namespace Korvane::Vardelle {
namespace {

using namespace std::chrono_literals;

// In seconds. The way home may have to sit out a long cascade and the whole of bonus time.
constexpr double kLongestWait = 30;
constexpr double kLongestTravel = 180;
constexpr double kGlance = 0.25;
constexpr double kPageTurn = 0.8;

/// Pixels in a frame. A button that only pulses or bobs counts as being at rest.
constexpr float kRestingSpeed = 0.5f;

/// In the order of `HomeTab`.
constexpr std::array kTabNames{"Lives", "Shop", "Home", "Team", "Task"};

// The enumerator's value is the index into `kTabNames`, so the two must keep the same order.
std::string TabButton(HomeTab tab) {
    return fmt::format("GameMainPage/Buttons/Button{}/Button", kTabNames.at(static_cast<int>(tab)));
}

std::string LevelButton() {
    return Navigator::OnPage("Home/BottomButton/ButtonEnterLevel");
}

/// Empty unless the pre-level panel lies on top.
std::string PlayButton() {
    for (const char* path : {"PanelLevelInfo/Content/ButtonPlayNoAD", "PanelLevelInfo/Content/ButtonPlay"}) {
        if (IsLive(FindAt(path))) return path;
    }
    return {};
}

// The level in the loader is compared too, because the panel may stand open for an older level.
bool IsNextLevelOffered() {
    return !PlayButton().empty() && !FindObject("PanelBuyLife") &&
           LevelLoader::Instance().Current().level == Progress::NewestLevel();
}

/// The button that the tutorial has lifted over its overlay.
Ref<SceneObject> LiftedBooster(const Board& board) {
    for (const Ref<UIBoosterItem>& booster : board.boosterUI->boosterItems) {
        const Ref<SceneObject> button = booster->Object().Find("Content/ButtonBooster");
        if (IsLive(button)) return button;
    }
    return nullptr;
}

}  // namespace

DeadEnd::DeadEnd(std::string_view problem)
    : std::runtime_error(fmt::format("{}, in {}", problem, DescribeScreen())) {}

std::string Navigator::OnPage(std::string_view path) {
    return fmt::format("GameMainPage/MiddlePanel/Viewport/Pages/{}", path);
}

void Navigator::Press(std::string_view path) {
    std::optional<Vec2> place;
    // Each call swaps the new position in and compares it with the last one, so at least two
    // readings are needed. A move from 100.0 to 100.3 counts as rest, one from 100 to 102 does
    // not. If the object stops being live, `place` is emptied and the count of readings begins
    // anew.
    const auto ready = [&] {
        const Ref<SceneObject> object = FindAt(path);
        const std::optional<Vec2> before =
            std::exchange(place, IsLive(object) ? std::optional{ScreenCenterOf(*object)} : std::nullopt);
        return before && place && glm::distance(*before, *place) < kRestingSpeed;
    };
    if (!Await(ready, kLongestWait, path)) throw DeadEnd{fmt::format("{} cannot be pressed", path)};
    // `place` still holds the latest reading, which `ready` has just found to be set.
    game.Tap(*place);
}

void Navigator::WaitFor(std::string_view path) {
    const auto shown = [path] {
        // Being active is enough here; unlike `Press`, this does not ask that the object be live
        // or at rest.
        const Ref<SceneObject> object = FindAt(path);
        return object && object->IsActive();
    };
    if (!Await(shown, kLongestWait, path)) throw DeadEnd{fmt::format("{} does not appear", path)};
}

bool Navigator::IsHome() {
    return ShownPanels() == std::vector<std::string_view>{"GameMainPage"} && IsLive(FindAt(LevelButton()));
}

bool Navigator::IsTutorialOnTop() {
    const std::vector<std::string_view> shown = ShownPanels();
    return !shown.empty() && shown.front() == "NewbieHelp";
}

void Navigator::GoHome() {
    Travel("the home page", IsHome);
}

void Navigator::OpenTab(HomeTab tab) {
    GoHome();
    Press(TabButton(tab));
    // Gives the page time to slide in before the caller looks for things on it.
    game.Run(kPageTurn);
}

void Navigator::OfferNextLevel() {
    Travel("the next level", IsNextLevelOffered, LevelButton());
}

void Navigator::EnterOfferedLevel() {
    if (!Await([] { return !PlayButton().empty(); }, kLongestWait)) {
        throw DeadEnd{"no level is offered"};
    }
    Press(PlayButton());
    // Without a life the press opens this panel instead of the level. The game is then left until
    // the next life is due, and one second more: 301 s if it is due in 300 s, and 1 s if it is
    // overdue. The play button has to be pressed again afterwards.
    if (FindObject("PanelBuyLife")) {
        const LocalTime due =
            game.Player().LastLifeDownTime() + std::chrono::seconds{GameDataManager::LifeRecoveryTime};
        game.LeaveFor(std::max(due - LocalNow(), 0s) + 1s);
        Press("PanelBuyLife/Content/ButtonClose");
        game.Run(kPageTurn);
        Press(PlayButton());
    }

    const auto entered = [] {
        return CurrentSceneName() == Configure::LevelPlay && !FindObject("CanvasLoading");
    };
    // The overlay must already stand after the press, or the press led nowhere. `HasOpened` comes
    // last because it needs a board, which exists only once the level's scene has been entered.
    if (!FindObject("CanvasLoading") || !Await(entered, kLongestWait) ||
        !Await(LevelPlay::HasOpened, kLongestWait)) {
        throw DeadEnd{"the level does not begin"};
    }
}

void Navigator::EnterNextLevel() {
    OfferNextLevel();
    EnterOfferedLevel();
}

void Navigator::CompleteTutorial() {
    const Ref<Board> board = Board::Instance();
    const double deadline = Time::Now() + kLongestWait;
    while (board && board->inNewbieHelp) {
        if (Time::Now() > deadline) throw DeadEnd{"the tutorial cannot be completed"};

        // A reward may cover the tutorial, so it is cleared first, and the loop then looks at the
        // tutorial and the deadline afresh.
        if (DismissLateReward(game)) continue;

        const LevelData& level = board->Level();
        // The kind of step follows from the level's data: without `helpMagic` it is a swipe
        // between the first two help points, otherwise a press on the lifted booster, or on the
        // board when no booster is lifted.
        if (!FindObject("NewbieHelp")) {
            // It has yet to appear.
        } else if (level.helpMagic.empty()) {
            game.Swipe(level.helpPointsList.at(0), level.helpPointsList.at(1));
        } else if (const Ref<SceneObject> booster = LiftedBooster(*board)) {
            TryClick(game, *booster);
        } else {
            game.TapCell(level.helpMagicPoint);
        }
        game.Run(kGlance);
    }
}

bool Navigator::Await(const std::function<bool()>& condition, double seconds, std::string_view path) {
    // The limit is counted in frames run by the game, not in `Time::Now`. The condition is tested
    // before the limit, so one that comes true on the last frame still counts.
    const std::int64_t lastFrame = game.FramesRun() + std::lround(seconds / HeadlessRuntime::kFrameSeconds);
    while (!condition()) {
        if (game.FramesRun() >= lastFrame) return false;
        // `path` tells the dismissal what the caller is after. When something was dismissed, the
        // condition is tested again before another step.
        if (!DismissLateReward(game, path)) game.Step();
    }
    return true;
}

void Navigator::Travel(std::string_view goal, const std::function<bool()>& arrived,
                       std::string_view shortcut) {
    const double deadline = Time::Now() + kLongestTravel;
    // Arrival must be seen on two glances in a row, 0.25 s apart, since a panel may still be about
    // to open. A glance that fails sets the count to 0 and takes another way out.
    for (int glancesThere = 0; glancesThere < 2; game.Run(kGlance)) {
        if (Time::Now() > deadline) throw DeadEnd{fmt::format("there is no way to {}", goal)};
        glancesThere = arrived() ? glancesThere + 1 : 0;
        if (glancesThere == 0) TakeWayOut(shortcut);
    }
}

void Navigator::TakeWayOut(std::string_view shortcut) {
    if (IsTutorialOnTop()) CompleteTutorial();

    const auto press = [this](Ref<SceneObject> button) { return IsLive(button) && TryClick(game, *button); };
    // The order of `KnownPanels` and of each panel's ways out sets the priority. The first press
    // that succeeds ends the turn, because the screen may have changed and `Travel` has to look
    // again.
    for (const KnownPanel& panel : KnownPanels()) {
        const Ref<SceneObject> object = FindObject(panel.name);
        for (const std::string_view path : panel.waysOut) {
            if (object && !path.empty() && press(object->Find(path))) return;
        }
    }
    if (!shortcut.empty() && press(FindAt(shortcut))) return;
    // The home tab is the last resort, and is left alone when the level button is live, as the
    // home page is then already in front.
    if (!IsLive(FindAt(LevelButton()))) press(FindAt(TabButton(HomeTab::Home)));
}

}  // namespace Korvane::Vardelle
