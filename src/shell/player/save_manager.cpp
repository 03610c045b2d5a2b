/*
 * Reads the audio switches from the preferences and writes them back on request. Callers change
 * the record in place through the reference from GetAudioSettingData, and the change reaches the
 * preferences only when SaveData runs.
 */
#include "shell/player/save_manager.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/storage/bounded_json.h"
#include "engine/storage/preferences.h"

namespace Korvane::Vardelle {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kAudioKey = "AudioSettingData";

namespace SerializeHelper {

std::string ToJson(const AudioSettingData& record) {
    return Json{{"isBGMOn", record.isBGMOn}, {"isSoundOn", record.isSoundOn}}.dump();
}

AudioSettingData FromJson(std::string_view text) {
    const Json json = ParseBoundedJson<Json>(text);
    // A missing key counts as true, but a value that is not a boolean throws, and LoadData catches
    // it.
    return {json.value("isBGMOn", true), json.value("isSoundOn", true)};
}

}  // namespace SerializeHelper
}  // namespace

void SaveManager::LoadData() {
    const std::string text = Prefs().GetString(kAudioKey);
    if (text.empty()) return;
    try {
        // The record is assigned only once the whole text has been read, so a failure leaves both
        // switches as they were.
        audioSettingData = SerializeHelper::FromJson(text);
    } catch (const std::exception& error) {
        Log::Warning("{} cannot be read: {}", kAudioKey, error.what());
    }
}

void SaveManager::SaveData() const {
    Prefs().SetString(kAudioKey, SerializeHelper::ToJson(audioSettingData));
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
