#include "shell/player/save_manager.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace Korvane::Vardelle {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kAudioKey = "AudioSettingData";

}  // namespace

void SaveManager::LoadData() {
    const std::string text = Prefs().GetString(kAudioKey);
    if (text.empty()) return;
    try {
        const Json json = Json::parse(text);
        audioSettingData = {json.value("isBGMOn", true), json.value("isSoundOn", true)};
    } catch (const Json::exception& error) {
        Log::Warning("{} cannot be read: {}", kAudioKey, error.what());
    }
}

void SaveManager::SaveData() const {
    const Json json{{"isBGMOn", audioSettingData.isBGMOn}, {"isSoundOn", audioSettingData.isSoundOn}};
    Prefs().SetString(kAudioKey, json.dump());
}

SaveManager& SaveMgr::GetInstance() {
    return Service<SaveManager>("SaveManager");
}

AudioSettingData& SaveMgr::GetAudioSettingData() {
    return GetInstance().audioSettingData;
}

void SaveMgr::SaveData() {
    GetInstance().SaveData();
}

}  // namespace Korvane::Vardelle
