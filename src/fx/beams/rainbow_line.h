#pragma once

#include <functional>
#include <vector>

#include "shell/prelude.h"

namespace engine {
class LineRenderer;
}

namespace Korvane::Vardelle {

/// The beam that a rainbow shoots at a piece, drawn by its object's line renderer. Its head races from
/// `startPos` to `endPos`, once, while its tail stays at the start.
class RainbowLine final : public Component {
public:
    /// Adds to what is called, in order, when the head arrives.
    void OnComplete(std::function<void()> completeAction);
    void StartMove(float startDelay);

    /// In the world.
    Vec3 startPos;
    Vec3 endPos;
    /// How far the line's middle point keeps behind the head.
    float topDistance = 1.2f;
    /// The head's speed, and how much of it is lost each second.
    float speedMultipler = 35;
    float speedSlowdown = 8;

private:
    void FixedUpdate() override;
    void Arrive();

    std::vector<std::function<void()>> onComplete;
    Ref<LineRenderer> lineRenderer;
    float delay = 0;
    bool moving = false;
};

}  // namespace Korvane::Vardelle
