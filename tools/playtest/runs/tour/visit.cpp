/*
 * Drives the game for the tour: a Visit acts on the running game, lets it run on for a while and
 * saves pictures. Choose, Open and Await share one settling time, and the arrival on the map takes
 * twice that.
 */
#include "playtest/runs/tour/visit.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "headless/game/navigator.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"

namespace Korvane::Vardelle::Playtest {
namespace {

constexpr int kUsualProgress = 42;
constexpr double kSettleSeconds = 1;

void Stock(GameData& data) {
    data.coinCount = 2450;
    data.singleBoosterCount = data.bombBoosterCount = data.sameBoosterCount = 3;
}

}  // namespace

Visit::Visit(std::string stem, Vec2i size, StartAt start)
    : LevelPlay({.start = start, .player = Stock, .engine = {.screenSize = size}}), stem(std::move(stem)) {
    if (start == StartAt::Services) Reach(kUsualProgress);
}

void Visit::Shoot(std::string_view what) {
    SaveFrame(fmt::format("{}{}{}.png", stem, what.empty() ? "" : "-", what));
}

void Visit::Film(std::initializer_list<double> moments) {
    // The moments must ascend, as each run covers only the gap from the one before: {1.2, 2.2}
    // runs 1.2 seconds and then 1 more.
    for (double now = 0; const double moment : moments) {
        Run(moment - std::exchange(now, moment));
        Shoot(std::to_string(++framesFilmed));
    }
}

void Visit::Reach(int level) {
    std::vector<int> stars;
    // Gives 3, 2, 2, 1, 3 stars for levels 1 to 5 and then repeats, so no passed level is without
    // a star.
    for (int passed = 1; passed < level; ++passed) stars.push_back(3 - passed % 5 / 2);
    Player().SetLevelStarList(std::move(stars));
    Player().SetLevelProgress(level);
}

void Visit::OpenMap() {
    LoadScene(Configure::LevelSelect);
    // The ripple of the arrival has to pass.
    Run(2 * kSettleSeconds);
}

void Visit::Choose(std::string_view path) {
    Navigator{*this}.Press(path);
    Run(kSettleSeconds);
}

void Visit::Open(UIType panel) {
    UIManager::Instance().ShowPanel(panel);
    Run(kSettleSeconds);
}

void Visit::Await(std::string_view panel) {
    Navigator{*this}.WaitFor(panel);
    Run(kSettleSeconds);
}

void Visit::Play(int number) {
    AwaitOpening(EnterLevel(number));
}

void Visit::Play(const LevelSketch& sketch) {
    AwaitOpening(EnterLevel(sketch.number, sketch.Text()));
}

void Visit::AwaitOpening(bool entered) {
    if (!entered) throw std::runtime_error(TakeFaults().back());
    if (!WaitForOpening()) throw DeadEnd{"the level does not begin"};
    // A level can have begun while its PopupTarget is still there, so this waits for that to go as
    // well.
    RunUntil([] { return !FindObject("PopupTarget"); });
}

}  // namespace Korvane::Vardelle::Playtest
