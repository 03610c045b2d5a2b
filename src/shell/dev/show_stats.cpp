/*
 * Counts frames and their time in Update, and shows the average each time the measuring span is
 * exceeded, then starts both counts afresh.
 */
#include "shell/dev/show_stats.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace Korvane::Vardelle {
namespace {

/// Seconds over which frames are counted.
constexpr float fFPSMeasuringDelat = 0.5f;

}  // namespace

void ShowStats::OnCreate() {
    textFPS = Object().GetInChildren<Text>();
    textFPS->color = Color::Hex(0xffff00);
    KeepAcrossScenes(Object());
}

void ShowStats::Update() {
    ++iFrameCount;
    fTimePassed += Time::Delta();
    if (fTimePassed <= fFPSMeasuringDelat) return;

    // 31 frames in 0.51 seconds show as 60, since the fraction is cut off. The check above rules
    // out a division by zero.
    textFPS->SetText(fmt::format("FPS {}", static_cast<int>(static_cast<float>(iFrameCount) / fTimePassed)));
    iFrameCount = 0;
    fTimePassed = 0;
}

}  // namespace Korvane::Vardelle
