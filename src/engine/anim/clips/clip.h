#pragma once

#include <string>
#include <vector>

#include "engine/anim/curve.h"

namespace engine {

/// Forgives the rounding of summed frame times at the end of a clip.
inline constexpr float kClipTimeTolerance = 1e-4f;

/// All that a clip does to one object or bone. A curve that is left out leaves its property alone.
struct Track {
    /// For a `ClipPlayer` the path from its object, empty for that object itself; for a skeleton a bone.
    std::string target;
    /// Offsets from where the target stands, in its parent's units.
    Curve x, y;
    /// Degrees, anticlockwise.
    Curve angle;
    /// `scale` multiplies the other two.
    Curve scale, scaleX, scaleY;
    /// On an object: that of its canvas group, or else of its sprite, graphic or skeleton.
    Curve alpha;
    /// Red, green and blue; its alpha is not used.
    Gradient color;

    float Length() const;
    bool Scales() const { return !scale.Empty() || !scaleX.Empty() || !scaleY.Empty(); }
    Vec2 OffsetAt(float time) const;
    Vec2 ScaleAt(float time) const;
    /// `rest` with whatever `alpha` and `color` say at `time`.
    Color ColorAt(float time, Color rest) const;
};

/// A piece of animation, for a `ClipPlayer`, an `Animator` or a `Skeleton`:
///
///     Clip PopIn() {
///         return {.tracks = {{.target = "Content",
///                             .scale = {{0, 0.6f}, {0.3f, 1, Ease::OutBack}},
///                             .alpha = {{0, 0}, {0.1f, 1}}}}};
///     }
struct Clip {
    std::vector<Track> tracks;
    /// A skeleton does not read this: whoever plays it says whether it loops.
    bool loop = false;
    /// Lets the clip last longer than its last key.
    float minLength = 0;

    float Length() const;
};

}  // namespace engine
