#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The player's two audio switches.
struct AudioSettingData {
    bool isBGMOn = true;
    bool isSoundOn = true;
};

/// Keeps settings in the preferences, each record as JSON under its type's name. They are read once, when
/// the service is made; unreadable ones give the defaults.
class SaveManager final : public Component {
public:
    void SaveData() const;

    /// The audio service changes this in place.
    AudioSettingData audioSettingData;

private:
    void OnCreate() override { LoadData(); }
    void LoadData();
};

namespace SaveMgr {
SaveManager& GetInstance();
AudioSettingData& GetAudioSettingData();
void SaveData();
}  // namespace SaveMgr

}  // namespace Korvane::Vardelle
