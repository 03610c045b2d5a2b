/*
 * Decides whether a sound may play from a table with a row for each path. Enough real time must
 * have passed since its last play, and no sound on its priority list may still be sounding. The
 * time of the last play serves both tests, its own gap and its hold over others, so a refused
 * request must leave it untouched. Init has to run first, or the special rows would be filled with
 * defaults on first use.
 */
#include "fx/audio/sound_throttle.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "shell/config/paths/numbered.h"
#include "shell/config/paths/sound_paths.h"
#include "shell/resources/res_mgr.h"
#include "shell/util/date_text.h"

namespace Korvane::Vardelle {
namespace {

/// As a row's `clipLength`: the clip's own.
constexpr float kWholeClip = 0;
/// How long a line, a bomb or a new special holds lesser sounds back.
constexpr float kShortHold = 0.5f;

constexpr int kComboSteps = 8;
/// The combo steps up to this one give way to the sound of a new special.
constexpr int kLastQuietStep = 1;
constexpr float kComboInterval = 0.2f;

std::string ComboPath(int step) {
    return Numbered(Configure::SoundComboPrefix, step);
}

// Later steps silence earlier ones and not the other way round. Step 1 gives way to the three
// tools, the new special and steps 2 to 7; step 7 gives way to the tools alone.
std::vector<std::string> LouderThanCombo(int step) {
    std::vector<std::string> paths{std::string{Configure::SoundToolBomb},
                                   std::string{Configure::SoundToolLine},
                                   std::string{Configure::SoundToolBombLine}};
    if (step <= kLastQuietStep) paths.emplace_back(Configure::SoundCreate);
    for (int higher = step + 1; higher < kComboSteps; ++higher) paths.push_back(ComboPath(higher));
    return paths;
}

}  // namespace

void SoundThrottle::Init() {
    using namespace Configure;
    const std::string bombLine{SoundToolBombLine};

    // Without a list nothing holds it back, and without a length of its own it holds others for
    // its whole clip.
    Add(SoundToolBombLine, {.playInterval = 0.1f});
    Add(SoundToolBomb, {.listPriorityClip = {bombLine}, .clipLength = kShortHold});
    Add(SoundToolLine, {.listPriorityClip = {bombLine}, .clipLength = kShortHold});
    Add(SoundClearStone, {.listPriorityClip = {bombLine}});
    for (int step = 0; step < kComboSteps; ++step) {
        Add(ComboPath(step), {.listPriorityClip = LouderThanCombo(step), .playInterval = kComboInterval});
    }
    Add(SoundCollect, {});
    Add(SoundCreate, {.clipLength = kShortHold});
    for (const std::string_view path : {SoundMagicSame, SoundMagicHammer, sound_item_fallfinish}) {
        Add(path, {.playInterval = 1});
    }
}

void SoundThrottle::Add(std::string_view path, AudioRuntimeData row) {
    const auto* clip = ResMgr::GetInstance().LoadAssetSync<AudioClip>(path);
    // A missing clip leaves the length at 0, so that row never holds another sound back.
    if (clip && row.clipLength == kWholeClip) row.clipLength = clip->length;
    row.lastedPlayTime = Time::Real();
    dictAudioRuntimeDatas.emplace(path, std::move(row));
}

bool SoundThrottle::Admit(std::string_view path) {
    const auto known = dictAudioRuntimeDatas.find(path);
    // A sound without a row plays at once. Add stamps it with the present time, so the default gap
    // applies from the second request on.
    if (known == dictAudioRuntimeDatas.end()) {
        Add(path, {});
        return true;
    }

    AudioRuntimeData& row = known->second;
    // The gap must be exceeded, not just reached: a combo step played at 10.0 is still refused at
    // 10.2.
    if (Time::Real() <= row.lastedPlayTime + row.playInterval) return false;
    if (std::ranges::any_of(row.listPriorityClip,
                            [this](const auto& louder) { return IsSounding(louder); })) {
        return false;
    }
    row.lastedPlayTime = Time::Real();
    // Without a slash, `rfind` gives npos, and adding 1 wraps to 0, so the whole path is logged.
    Log::Info("[{}]播放音效:{}", DateText::TimeOfDay(LocalNow()), path.substr(path.rfind('/') + 1));
    return true;
}

// Goes by the recorded time, not by the audio source: a bomb admitted at 10.0 counts as sounding
// until 10.5, however long its clip is. A path without a row is silent.
bool SoundThrottle::IsSounding(std::string_view path) const {
    const auto known = dictAudioRuntimeDatas.find(path);
    return known != dictAudioRuntimeDatas.end() &&
           Time::Real() < known->second.lastedPlayTime + known->second.clipLength;
}

}  // namespace Korvane::Vardelle
