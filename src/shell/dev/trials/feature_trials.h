#pragma once

// Components for trying out one feature of the engine in a scene of your own. No scene of the game holds
// them.

#include <functional>
#include <string_view>

#include "shell/prelude.h"

namespace engine {
class ClipPlayer;
class Skeleton;
class Template;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

/// On the Y key, places the effect once more.
class Test0629 final : public Component {
public:
    const Template* effect = nullptr;

private:
    void Update() override;
};

/// Keeps `cube` on the skeleton's bone "slotFire", and logs where that is.
class SpineTest final : public Component {
public:
    Ref<Skeleton> skeleton;
    Ref<SceneObject> cube;

private:
    void Update() override;
};

/// Counts up to 1000 in a second, playing "NumberUp" as it goes.
class NumberTweenTest final : public Component {
public:
    Ref<Text> text;
    Ref<ClipPlayer> animation;

private:
    void OnStart() override;
};

/// Logs the course of a timer of two seconds.
class TestTimer final : public Component {
    void OnStart() override;
};

/// Calls `action` on a press.
class DelegateTest final : public Component {
public:
    std::function<void(std::string_view)> action = [](std::string_view) {};

private:
    void Update() override;
};

}  // namespace Korvane::Vardelle
