#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Circles its object gently around the place where it was created.
class FloatingObj final : public Component {
public:
    /// The circle's radii along X and Y.
    Vec3 offset;
    /// The seconds that one circle takes; 0 means 1.
    float frequency = 0;
    bool playAwake = false;
    bool animate = false;

    /// Both put the object back at its place.
    void Play();
    void Stop();

    void OnCreate() override;
    void FixedUpdate() override;

private:
    Vec3 originPosition;
    float tick = 0;
};

}  // namespace Korvane::Vardelle
