/*
 * Moves an object along a straight line, one step a frame, in a routine that LineMove starts on
 * this component.
 */
#include "pieces/tuning/eliminate_manager.h"

#include "engine/core/time.h"

namespace Korvane::Vardelle {
namespace {

Routine MoveAlongLine(Ref<SceneObject> object, Vec3 end, float speed, float accelerate, float delay,
                      std::function<void()> onComplete, std::function<void(float)> onUpdate) {
    while (delay > 0) {
        delay -= Time::Delta();
        co_await NextFrame{};
    }
    // The object may have gone during the delay.
    if (!object) co_return;

    // Kept here, as a position read back through a parent need not be the very one that was set.
    Vec3 position = object->Position();
    Vec3 reported = position;
    const float length = glm::distance(position, end);
    // The reported position trails the real one by a frame. An object that starts at the end skips
    // the loop, which also avoids dividing by a zero length, and completes at once.
    while (reported != end) {
        reported = position;
        // Speed grows before the step: from 5, with acceleration 10 and a frame of 0.1, it becomes
        // 6 and the step 0.6.
        speed += Time::Delta() * accelerate;
        position = MoveTowards(position, end, speed * Time::Delta());
        object->SetPosition(position);
        if (onUpdate) onUpdate(Clamp01(1 - glm::distance(reported, end) / length));
        co_await NextFrame{};
        if (!object) co_return;
    }
    if (onComplete) onComplete();
}

}  // namespace

void EliminateManager::LineMove(Ref<SceneObject> object, Vec3 end, float speed, float accelerate, float delay,
                                std::function<void()> onComplete, std::function<void(float)> onUpdate) {
    StartRoutine(
        MoveAlongLine(object, end, speed, accelerate, delay, std::move(onComplete), std::move(onUpdate)));
}

}  // namespace Korvane::Vardelle
