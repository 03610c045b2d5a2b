#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Measures the frame rate, and drops the performance level to Low when a level has run slowly for long.
class ProfilerManager final : public Component {
public:
    float Fps() const { return fps; }
    /// The mean of the last two intervals.
    float AverageFps() const { return averageFPS; }
    /// Forgets how slowly the game has run so far.
    void StartSampleAverageFPS();

    /// Whether the automatic drop is on.
    bool enableDynamicParameters = false;

private:
    void Update() override;
    void MeasureFrameRate();
    bool RunsTooSlowly() const;

    int frames = 0;
    double lastInterval = 0;
    float fps = 0;
    float averageFPS = 0;
    float averageFpsSampleTime = 0;
    /// The number of slow intervals.
    int lowerTotalTimse = 0;
};

namespace ProfilerMgr {
ProfilerManager& GetInstance();
float GetFPS();
float GetAverageFPS();
void StartSampleAverageFPS();
void SetDynamicParametersEnable(bool value);
}  // namespace ProfilerMgr

}  // namespace Korvane::Vardelle
