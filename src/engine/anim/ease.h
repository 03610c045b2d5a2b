#pragma once

namespace engine {

/// How progress runs from 0 to 1. "In" starts slowly and "Out" ends slowly.
enum class Ease {
    Linear,
    /// Stays at 0 and jumps at the very end.
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    OutQuint,
    OutExpo,
    /// The "Back" eases overshoot by a tenth.
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    /// Lingers at both ends and darts across the middle.
    InOutFlash,
};

/// The progress at `t`: exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on.
float Eased(Ease ease, float t);

}  // namespace engine
