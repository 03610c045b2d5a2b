#pragma once

#include <vector>

#include "engine/render/screen.h"

namespace engine {

class Material;

/// Triangles that draw a screen-sized texture onto the screen, warped by a ring of waves. Lengths are in
/// screen heights:
///
/// - "_startPos": the ring's centre, in fractions of the screen from its bottom-left corner.
/// - "_curWaveDis" and "_waveWidth": its radius, and how far to either side it reaches.
/// - "_distanceFactor" and "_timeFactor": the waves' radians per length and per second.
/// - "_totalFactor": their strength.
///
/// Empty once the ring has left the screen.
std::vector<ScreenVertex> RippleGrid(const Material& material, Vec2 screenSize, double time);

}  // namespace engine
