#pragma once

#include <cstdint>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The start-up's benchmark: for a few frames it times draws that cannot be seen.
class PerformanceTest final : public Component {
public:
    bool TestComplete() const { return state == State::Done; }
    /// Roughly, draws in a millisecond. Infinite while no millisecond has passed.
    float TestScore() const;

private:
    enum class State { NotBegun, Measuring, Done };

    void AfterRender() override;
    void MeasureFrame();

    State state = State::NotBegun;
    int frameCount = 0;
    int totalDrawTimes = 0;
    std::int64_t totalDrawMilliseconds = 0;
};

}  // namespace Korvane::Vardelle
