#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/tweens/tween.h"
#include "engine/core/math.h"

namespace engine {

class SceneObject;

// The tweens that the game can start. Each runs from what it finds when it begins; see `Tween`. With an
// empty or dead handle for a target, a tween never begins.

// Poses

Tween& TweenMove(Ref<SceneObject> object, Vec3 worldPosition, float seconds);
Tween& TweenMoveX(Ref<SceneObject> object, float worldX, float seconds);
Tween& TweenMoveY(Ref<SceneObject> object, float worldY, float seconds);
Tween& TweenLocalMove(Ref<SceneObject> object, Vec3 localPosition, float seconds);
Tween& TweenLocalMoveX(Ref<SceneObject> object, float localX, float seconds);
Tween& TweenLocalMoveY(Ref<SceneObject> object, float localY, float seconds);
Tween& TweenScale(Ref<SceneObject> object, Vec3 localScale, float seconds);
Tween& TweenScale(Ref<SceneObject> object, float localScale, float seconds);
/// To a local angle in the screen's plane, by as many turns as the numbers say.
Tween& TweenRotate(Ref<SceneObject> object, float degrees, float seconds);

/// How `TweenPath` travels.
struct PathStyle {
    float seconds = 1;
    /// Units a second, on average. When positive, it takes the place of `seconds`.
    float speed = 0;
    /// When set, the object turns so that this direction of its own points along the path.
    std::optional<Vec2> forward;
    /// It then faces the point this part of the path ahead.
    float lookAhead = 0.01f;
};

/// From where the object is now through `worldPoints`, in straight lines. The ease runs over the distance.
Tween& TweenPath(Ref<SceneObject> object, std::vector<Vec3> worldPoints, const PathStyle& style);

// Jolts: they die down and end where they began.

struct ShakeStyle {
    float strength = 1;
    /// Swings a second.
    int vibrato = 10;
    /// How many degrees a swing may stray from straight back.
    float randomness = 90;
};

Tween& TweenShakePosition(Ref<SceneObject> object, float seconds, const ShakeStyle& style);
Tween& TweenShakeScale(Ref<SceneObject> object, float seconds, const ShakeStyle& style);
/// Out by `punch` and to and fro, `vibrato` swings a second.
Tween& TweenPunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10);

// Numbers

Tween& TweenValue(Ref<const Tracked> owner, float from, float to, float seconds,
                  std::function<void(float)> set);
Tween& TweenNumber(Ref<const Tracked> owner, int from, int to, float seconds, std::function<void(int)> set);

/// Any value that `Lerp` knows, read by `get` when the tween begins and written by `set`.
template <class Value, class Get, class Set>
Tween& TweenProperty(Ref<const Tracked> owner, Value to, float seconds, Get get, Set set) {
    return StartTween(std::make_unique<Tween>(owner, seconds, [=] {
        return
            [=, from = Value{get()}](float progress) { set(progress == 1 ? to : Lerp(from, to, progress)); };
    }));
}

// Looks. The target is a component, given as a handle, a pointer or a reference.

/// For anything with a `color`: a graphic, a sprite renderer, a skeleton.
template <class Target>
Tween& TweenColor(Target&& target, Color to, float seconds) {
    const Ref handle{target};
    return TweenProperty(
        handle, to, seconds, [=] { return handle->color; }, [=](Color value) { handle->color = value; });
}

/// For anything with a `color`, or with an `alpha` as a canvas group has.
template <class Target>
Tween& TweenFade(Target&& target, float to, float seconds) {
    const Ref handle{target};
    const auto alpha = [handle]() -> float& {
        if constexpr (requires { handle->alpha; }) {
            return handle->alpha;
        } else {
            return handle->color.a;
        }
    };
    return TweenProperty(handle, to, seconds, alpha, [alpha](float value) { alpha() = Clamp01(value); });
}

}  // namespace engine
