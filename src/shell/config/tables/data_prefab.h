#pragma once

#include <string>
#include <vector>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The episodes of the map. It is set up in the first scene and survives scene loads.
class DataPrefab : public Component {
public:
    struct EpisodeData {
        int ID = 0;
        int UnlockLevel = 0;
        std::string FramePicture;    ///< The path of its sprite.
        std::string FishAnimPrefab;  ///< The path of its animation's template.
    };

    /// Empty until the first scene has made it.
    static Ref<DataPrefab> Instance();

    void OnCreate() override;

    std::vector<EpisodeData> episodeDatas;
};

}  // namespace Korvane::Vardelle
