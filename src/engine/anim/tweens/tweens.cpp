/*
 * Makes the tweens that move, scale, turn and shake objects or count numbers. Plain changes hand a
 * getter and a setter to TweenProperty. Shakes and punches lay out fading offsets on a `Polyline`
 * and add them to the value found at the start, while a path lays out its points and runs a
 * progress from 0 to 1 along them. The lambdas use the object without testing it, relying on the
 * tween to check that its target lives before each step.
 */
#include "engine/anim/tweens/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/curve.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// One of an object's vectors.
struct Property {
    // Pointers to members, so that the same helpers serve world position, local position and
    // scale.
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

constexpr Property kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

Tween& TweenVector(Ref<SceneObject> object, Property property, Vec3 to, float seconds) {
    return TweenProperty(
        object, to, seconds, [=] { return (*object.*property.get)(); },
        [=](Vec3 value) { (*object.*property.set)(value); });
}

/// Leaves the other axes to whoever else moves them.
Tween& TweenAxis(Ref<SceneObject> object, Property property, float Vec3::*axis, float to, float seconds) {
    return TweenProperty(
        object, to, seconds, [=] { return (*object.*property.get)().*axis; },
        [=](float value) {
            // Read afresh at each step; a copy kept from the start would put the other axes back.
            Vec3 vector = (*object.*property.get)();
            vector.*axis = value;
            (*object.*property.set)(vector);
        });
}

/// Points at progresses from 0 to 1, joined by straight lines.
class Polyline {
public:
    // All three axes get the same progress and ease, which keeps the points between two keys on a
    // straight line.
    void Add(float progress, Vec3 point, Ease ease) {
        for (int axis = 0; axis < 3; ++axis) keys[axis].push_back({progress, point[axis], ease});
    }

    std::function<Vec3(float)> Sampler() const {
        // Holds curves of its own and not `this`, as it is called long after the caller's
        // `Polyline` is gone.
        return [x = Curve{keys[0]}, y = Curve{keys[1]}, z = Curve{keys[2]}](float progress) {
            return Vec3{x.Evaluate(progress), y.Evaluate(progress), z.Evaluate(progress)};
        };
    }

private:
    std::vector<Keyframe<float>> keys[3];
};

/// Swings a property about its starting value. `nextSwing` gives each swing at full strength.
Tween& TweenSwings(Ref<SceneObject> object, Property property, float seconds, int vibrato,
                   const std::function<Vec3()>& nextSwing) {
    // At least 2, because the fading below divides by `count - 1`. Half a second at a vibrato of
    // 10 makes 5 swings.
    const int count = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    Polyline offsets;
    offsets.Add(0, {}, Ease::Linear);
    for (int swing = 0; swing < count; ++swing) {
        // Fades evenly to nothing, so the property ends at its starting value: 5 swings have
        // strengths 1, 0.75, 0.5, 0.25 and 0.
        const float left = 1 - static_cast<float>(swing) / static_cast<float>(count - 1);
        offsets.Add(static_cast<float>(swing + 1) / static_cast<float>(count), nextSwing() * left,
                    Ease::InOutSine);
    }

    // The offsets are fixed when the tween is made, but `rest` is read when it starts. `nextSwing`
    // is not kept, so callers may let it refer to their locals.
    const auto prepare = [=, offsetAt = offsets.Sampler()] {
        return [=, rest = (*object.*property.get)()](float progress) {
            (*object.*property.set)(rest + offsetAt(progress));
        };
    };
    // Each swing has its own easing; the default ease on top would rush the first swings and drag
    // out the last.
    return StartTween(std::make_unique<Tween>(object, seconds, prepare)).SetEase(Ease::Linear);
}

Tween& TweenShake(Ref<SceneObject> object, Property property, float seconds, const ShakeStyle& style) {
    float degrees = LookRandom().Range(0.0f, 360.0f);
    return TweenSwings(object, property, seconds, style.vibrato, [&] {
        // Each swing points roughly opposite to the last. With a randomness of 0 the turn is
        // exactly 180 degrees and the shake stays on one line.
        degrees += 180 + LookRandom().Range(-style.randomness, style.randomness);
        return RotationZ(degrees) * Vec3{style.strength, 0, 0};
    });
}

void TurnAlong(SceneObject& object, Vec2 forward, Vec2 heading) {
    // Two equal points give no direction, so the object keeps the rotation it has.
    if (heading == Vec2{}) return;
    object.SetRotation(
        RotationZ(glm::degrees(std::atan2(heading.y, heading.x) - std::atan2(forward.y, forward.x))));
}

}  // namespace

Tween& TweenMove(Ref<SceneObject> object, Vec3 worldPosition, float seconds) {
    return TweenVector(object, kPosition, worldPosition, seconds);
}

Tween& TweenMoveX(Ref<SceneObject> object, float worldX, float seconds) {
    return TweenAxis(object, kPosition, &Vec3::x, worldX, seconds);
}

Tween& TweenMoveY(Ref<SceneObject> object, float worldY, float seconds) {
    return TweenAxis(object, kPosition, &Vec3::y, worldY, seconds);
}

Tween& TweenLocalMove(Ref<SceneObject> object, Vec3 localPosition, float seconds) {
    return TweenVector(object, kLocalPosition, localPosition, seconds);
}

Tween& TweenLocalMoveX(Ref<SceneObject> object, float localX, float seconds) {
    return TweenAxis(object, kLocalPosition, &Vec3::x, localX, seconds);
}

Tween& TweenLocalMoveY(Ref<SceneObject> object, float localY, float seconds) {
    return TweenAxis(object, kLocalPosition, &Vec3::y, localY, seconds);
}

Tween& TweenScale(Ref<SceneObject> object, Vec3 localScale, float seconds) {
    return TweenVector(object, kScale, localScale, seconds);
}

Tween& TweenScale(Ref<SceneObject> object, float localScale, float seconds) {
    return TweenScale(object, Vec3{localScale}, seconds);
}

// Works on the angle about z alone and sets a rotation made only from it, so a tilt about another
// axis is not kept.
Tween& TweenRotate(Ref<SceneObject> object, float degrees, float seconds) {
    return TweenProperty(
        object, degrees, seconds, [=] { return AngleZ(object->LocalRotation()); },
        [=](float angle) { object->SetLocalRotation(RotationZ(angle)); });
}

Tween& TweenPath(Ref<SceneObject> object, std::vector<Vec3> worldPoints, const PathStyle& style) {
    // The path begins where the object is when the tween is made, not when it starts after a
    // delay, because the length is needed now for the duration. A null object cannot be asked,
    // hence the origin.
    worldPoints.insert(worldPoints.begin(), object ? object->Position() : Vec3{});
    std::vector<float> distances{0};
    for (std::size_t index = 1; index < worldPoints.size(); ++index) {
        distances.push_back(distances.back() + glm::distance(worldPoints[index - 1], worldPoints[index]));
    }
    const float length = distances.back();

    Polyline path;
    for (std::size_t index = 0; index < worldPoints.size(); ++index) {
        // Places each point by its share of the length, which keeps the speed even under a linear
        // ease: distances 0, 1 and 4 become 0, 0.25 and 1. If all points coincide the length is 0,
        // and the keys all sit at 0 instead of dividing by it.
        path.Add(length > 0 ? distances[index] / length : 0, worldPoints[index], Ease::Linear);
    }
    const Tween::Apply travel = [object, style, pointAt = path.Sampler()](float progress) {
        const Vec3 point = pointAt(progress);
        object->SetPosition(point);
        if (style.forward) {
            // `lookAhead` is a share of the whole path, not a distance: 0.1 on a path of 20 units
            // aims 2 units ahead.
            TurnAlong(*object, *style.forward, Vec2{pointAt(progress + style.lookAhead) - point});
        }
    };
    // A positive speed overrides the seconds: 12 units at a speed of 4 take 3 s.
    return TweenValue(object, 0, 1, style.speed > 0 ? length / style.speed : style.seconds, travel);
}

Tween& TweenShakePosition(Ref<SceneObject> object, float seconds, const ShakeStyle& style) {
    return TweenShake(object, kLocalPosition, seconds, style);
}

Tween& TweenShakeScale(Ref<SceneObject> object, float seconds, const ShakeStyle& style) {
    return TweenShake(object, kScale, seconds, style);
}

Tween& TweenPunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato) {
    // Hands out the present punch and leaves its opposite for the next call. With the fading, 5
    // swings go to 1, -0.75, 0.5, -0.25 and 0 times the punch.
    return TweenSwings(object, kScale, seconds, vibrato, [&punch] { return std::exchange(punch, -punch); });
}

Tween& TweenValue(Ref<const Tracked> owner, float from, float to, float seconds,
                  std::function<void(float)> set) {
    // The start is the number given; nothing is read from the owner.
    return TweenProperty(
        owner, to, seconds, [from] { return from; }, std::move(set));
}

Tween& TweenNumber(Ref<const Tracked> owner, int from, int to, float seconds, std::function<void(int)> set) {
    // Worked out in double, because `to - from` could overflow an int and a float cannot hold each
    // large int exactly. From 10 to 20 at 0.26 gives 12.6, which is passed on as 13.
    return TweenValue(owner, 0, 1, seconds, [from, to, set = std::move(set)](float progress) {
        set(static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * progress)));
    });
}

}  // namespace engine
