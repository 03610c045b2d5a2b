#pragma once

#include <functional>

#include "fx/flights/bezier_flight.h"

namespace Korvane::Vardelle {

/// An object that flies along a curve and is destroyed on arrival. The board does not wait for it.
class BezierFlyObject final : public BezierFlight {
public:
    /// Starts the flight; its control point lies towards `end`. `onComplete`, which may be empty, is called
    /// on arrival: let it hold what it needs by `Ref`.
    void BezierFly(Vec3 end, std::function<void()> onComplete);

private:
    Routine FlyAndEnd(Vec3 end, std::function<void()> onComplete);
};

}  // namespace Korvane::Vardelle
