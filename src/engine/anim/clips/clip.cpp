/*
 * Samples a track's curves at one moment and measures how long tracks and clips last, the longest
 * curve deciding.
 */
#include "engine/anim/clips/clip.h"

#include <algorithm>

namespace engine {

float Track::Length() const {
    return std::max({x.Length(), y.Length(), angle.Length(), scale.Length(), scaleX.Length(), scaleY.Length(),
                     alpha.Length(), color.Length()});
}

Vec2 Track::OffsetAt(float time) const {
    return {x.Evaluate(time), y.Evaluate(time)};
}

Vec2 Track::ScaleAt(float time) const {
    // A missing curve counts as 1, so `scale` 2 with only `scaleX` 0.5 gives (1, 2).
    return scale.Evaluate(time, 1) * Vec2{scaleX.Evaluate(time, 1), scaleY.Evaluate(time, 1)};
}

Color Track::ColorAt(float time, Color rest) const {
    // Eases that overshoot can carry alpha outside 0 to 1.
    return color.Evaluate(time, rest).WithAlpha(Clamp01(alpha.Evaluate(time, rest.a)));
}

float Clip::Length() const {
    float length = minLength;
    for (const Track& track : tracks) length = std::max(length, track.Length());
    return length;
}

}  // namespace engine
