#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/tweens/tween.h"

namespace engine {

/// Owns a game's tweens and steps them, oldest first. It is the engine's side of tween.h.
class TweenRunner {
public:
    Tween& Add(std::unique_ptr<Tween> tween);
    std::vector<Tween*> TweensOf(Ref<const Tracked> target) const;

    /// Steps every tween that was made before this frame and frees those that are over.
    void Run();

    /// Ends the game: frees them all, with no callback.
    void Clear() { entries.clear(); }

private:
    struct Entry {
        std::unique_ptr<Tween> tween;
        std::int64_t startFrame;
        double startTime;
    };

    std::vector<Entry> entries;
};

}  // namespace engine
