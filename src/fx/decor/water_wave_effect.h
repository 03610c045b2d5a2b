#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// On a camera: a ring of ripples that spreads over the whole image.
class WaterWaveEffect final : public PostEffect {
public:
    float distanceFactor = 60;
    float timeFactor = -30;
    float totalFactor = 1;
    float waveWidth = 0.3f;
    float waveSpeed = 0.3f;
    /// The game time at which the ring sets out.
    double waveStartTime = 0;
    /// Its centre, in parts of the screen.
    Vec2 startPos{0.5f, 0.5f};

    const Material& OnRenderImage() override;

private:
    Material material;
};

}  // namespace Korvane::Vardelle
