#pragma once

#include "fx/flights/bezier_flight.h"

namespace Korvane::Vardelle {

class Board;

/// An object that makes one flight and keeps the board busy for as long as it exists. Its child "Object"
/// is the part that is seen; the rest may be a trail, which outlasts the arrival by a second.
class FlyObject final : public BezierFlight {
public:
    /// Whether it keeps the board busy. Read at creation.
    bool needAddToDict = true;
    bool destroyAfterArrive = true;
    /// Units a second, for `Fly`.
    float flySpeed = 10;
    /// How far `Fly` bows out over a distance of `bendingDist`.
    float bendingFactor = 1.5f;
    float bendingDist = 5;

    /// A routine for the caller to start: the object spins, swells and speeds up along a bowed line. A
    /// flight of no length arrives at once.
    Routine Fly(Vec3 targetPos, Vec3 startPos);

    /// Starts a flight along the curve.
    void BezierFly(Vec3 end);

    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine FlyAlongCurveAndEnd(Vec3 end);
    void SafeDestroy();

    Ref<Board> busyBoard;
};

}  // namespace Korvane::Vardelle
