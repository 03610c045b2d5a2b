#pragma once

namespace Korvane::Vardelle {

/// What a reward can be. `InfiniteLife` counts in hours, and -1 is for ever.
enum class VideoRewardType {
    Coin,
    BeforeColRow,
    BeforeBomb,
    BeforeSame,
    Hammer,
    Bomb,
    Same,
    Life,
    InfiniteLife,
    Count
};

}  // namespace Korvane::Vardelle
