#pragma once

namespace Korvane::Vardelle {

/// How a punch or a shake moves.
struct TweenPunchStruct {
    float duration = 0.35f;
    int vibrato = 10;
    float randomness = 0;
    float strength = 0;
};

}  // namespace Korvane::Vardelle
