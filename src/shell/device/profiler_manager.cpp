/*
 * Counts frames, turns them into a rate about twice a second at most, and lowers the device's
 * performance level when that rate stays poor. Update measures before it judges, so the rates stay
 * current even while the automatic drop is off or the level is already Low.
 */
#include "shell/device/profiler_manager.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "shell/device/device_info.h"

namespace Korvane::Vardelle {
namespace {

/// Seconds of real time over which frames are counted.
constexpr double updateInterval = 0.5;
/// An interval at or below this rate is slow.
constexpr float minFPSTarget = 30;

constexpr float kSecondsBeforeJudging = 20;
constexpr float kSlowAverage = 45;
constexpr int kTooManySlowIntervals = 10;

}  // namespace

void ProfilerManager::StartSampleAverageFPS() {
    averageFPS = 0;
    averageFpsSampleTime = 0;
    lowerTotalTimse = 0;
}

void ProfilerManager::Update() {
    MeasureFrameRate();
    if (!enableDynamicParameters || DeviceInfo::GetPerformanceLevel() == DevicePerformanceLevel::Low) return;
    if (RunsTooSlowly()) DeviceInfo::SetPerformanceLevel(DevicePerformanceLevel::Low);
}

void ProfilerManager::MeasureFrameRate() {
    ++frames;
    averageFpsSampleTime += Time::Delta();
    const double now = Time::Real();
    if (now <= lastInterval + updateInterval) return;

    // Divides by the time that really passed, since an interval overruns its 0.5 seconds: 26
    // frames in 0.52 seconds give 50. The exchange keeps the previous rate for the average below,
    // which stays 0 until a second interval ends.
    const float lastFPS = std::exchange(fps, static_cast<float>(frames / (now - lastInterval)));
    if (fps <= minFPSTarget) ++lowerTotalTimse;
    if (lastFPS != 0) averageFPS = (lastFPS + fps) / 2;
    frames = 0;
    lastInterval = now;
}

bool ProfilerManager::RunsTooSlowly() const {
    // The wait also keeps an average that is still 0 after a restart from counting as slow.
    return averageFpsSampleTime > kSecondsBeforeJudging &&
           (averageFPS <= kSlowAverage || lowerTotalTimse >= kTooManySlowIntervals);
}

ProfilerManager& ProfilerMgr::GetInstance() {
    return Service<ProfilerManager>("ProfilerManager");
}

float ProfilerMgr::GetFPS() {
    return GetInstance().Fps();
}

float ProfilerMgr::GetAverageFPS() {
    return GetInstance().AverageFps();
}

void ProfilerMgr::StartSampleAverageFPS() {
    GetInstance().StartSampleAverageFPS();
}

void ProfilerMgr::SetDynamicParametersEnable(bool value) {
    GetInstance().enableDynamicParameters = value;
}

}  // namespace Korvane::Vardelle
