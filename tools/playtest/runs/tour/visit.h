#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "headless/game/level_play.h"
#include "headless/game/level_sketch.h"
#include "shell/panels/ui_type.h"

namespace Korvane::Vardelle::Playtest {

/// The game at one stop of the tour, with a camera. What cannot be done throws.
class Visit : public LevelPlay {
public:
    /// Pictures go to files whose paths begin with `stem`. The player has passed some forty levels.
    Visit(std::string stem, Vec2i size, StartAt start);

    /// Saves "<stem>-<what>.png", or "<stem>.png".
    void Shoot(std::string_view what = {});
    /// Saves a numbered picture at each of those seconds from now.
    void Film(std::initializer_list<double> moments);

    /// Makes that the newest level, with stars for all before it.
    static void Reach(int level);

    void OpenMap();
    /// Each of these three waits until what it has moved is at rest.
    void Choose(std::string_view path);
    void Open(UIType panel);
    void Await(std::string_view panel);

    /// Each enters a level and waits until it is open.
    void Play(int number);
    void Play(const LevelSketch& sketch);

private:
    void AwaitOpening(bool entered);

    std::string stem;
    int framesFilmed = 0;
};

}  // namespace Korvane::Vardelle::Playtest
