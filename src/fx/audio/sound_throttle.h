#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/string_map.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Keeps a cascade from stacking one sound many times in an instant, and lets the blasts hold back lesser
/// sounds. It counts real time.
class SoundThrottle {
public:
    /// Files the sounds that have rules of their own. Each counts as having just played.
    void Init();

    /// Whether the sound may play now; if so, it counts as played.
    bool Admit(std::string_view path);

private:
    struct AudioRuntimeData {
        /// The sounds that hold this one back while they last.
        std::vector<std::string> listPriorityClip;
        /// The least gap between two plays, in seconds.
        float playInterval = 0.09f;
        /// How long it holds others back, in seconds.
        float clipLength = 0;
        double lastedPlayTime = 0;
    };

    void Add(std::string_view path, AudioRuntimeData row);
    bool IsSounding(std::string_view path) const;

    StringMap<AudioRuntimeData> dictAudioRuntimeDatas;
};

}  // namespace Korvane::Vardelle
