#pragma once

// Components for trying out one kind of motion in a scene of your own. No scene of the game holds them.

#include <array>

#include "engine/anim/ease.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

class RainbowLine;

/// Draws a random arc from one marker to the other, and the legs to its control point.
class BezierUtilTest final : public Component {
public:
    Ref<SceneObject> from, to;

private:
    void OnStart() override;
};

/// On a press, sends `mover` along the curve of three markers.
class DOBezierTest final : public Component {
public:
    Ref<SceneObject> mover;
    std::array<Ref<SceneObject>, 3> markers;
    Ease ease = Ease::Linear;

private:
    void Update() override;
};

/// On the space key, puts the flying object that it is on back and lets it fly to `end`.
class Test0627 final : public Component {
public:
    Ref<SceneObject> end;

private:
    void OnStart() override;
    void Update() override;

    Vec3 startPosition;
};

/// On the space key, shoots the beam from one marker to the other.
class RainbowLineTest final : public Component {
public:
    Ref<RainbowLine> line;
    Ref<SceneObject> from, to;

private:
    void Update() override;
};

/// Keeps its object facing `target`.
class LookAtTest final : public Component {
public:
    Ref<SceneObject> target;

private:
    void Update() override;
};

}  // namespace Korvane::Vardelle
