#pragma once

#include "engine/anim/ease.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The timing of swaps, matches and blasts, in seconds. The first scene holds it, and it stays for the run.
class EliminateParameters final : public Component {
public:
    /// The cell pitch in the board's space.
    static constexpr float NodeSize = 1.28f;

    /// Throws when no scene has held one yet.
    static EliminateParameters& Instance();

    float swapTime = 0.05f;
    Ease swapEase = Ease::InSine;
    /// How far a drag must go, in world units, to become a swap.
    float swapValidDistance = 0.25f;
    float swapHintInterval = 4;
    /// The wait of a matched group that no swap made.
    float matchQueueDestroyDelay = 0.2f;
    /// How long a new special refuses to fall.
    float combineFillDownWait = 0.35f;
    /// How long a group takes to fly together.
    float combineItemsMoveTime = 0.35f;
    float jellyBearShowAfterItemDestroyTime = 0.2f;
    /// The wait ahead of a bomb's blast and of the big cross's rows. Other blasts use the board's.
    float breakerDestroyBeforeTime = 0.2f;

private:
    void OnCreate() override;
};

}  // namespace Korvane::Vardelle
