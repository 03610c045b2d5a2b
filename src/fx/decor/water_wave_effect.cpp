/*
 * Hands the ripple settings to the material anew for each image, so a changed field shows in the
 * next one.
 */
#include "fx/decor/water_wave_effect.h"

#include "engine/core/time.h"

namespace Korvane::Vardelle {

const Material& WaterWaveEffect::OnRenderImage() {
    material.SetFloat("_distanceFactor", distanceFactor);
    material.SetFloat("_timeFactor", timeFactor);
    material.SetFloat("_totalFactor", totalFactor);
    material.SetFloat("_waveWidth", waveWidth);
    // Two seconds after the start, a speed of 0.3 gives 0.6. The times are subtracted as doubles,
    // before precision is lost.
    material.SetFloat("_curWaveDis", static_cast<float>(Time::Now() - waveStartTime) * waveSpeed);
    material.SetVector("_startPos", startPos);
    return material;
}

}  // namespace Korvane::Vardelle
