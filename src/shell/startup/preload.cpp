/*
 * Turns the resource list into background loads and counts them down to one callback. The lines
 * are filtered first, which fixes the total, and then requested one by one. Success and failure
 * both end in the same shared Progress, which the listeners keep alive.
 */
#include "shell/startup/preload.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "shell/events/messenger.h"
#include "shell/resources/res_mgr.h"
#include "shell/util/util.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::string_view preLoadAudioFilePath = "Sound/";
constexpr std::string_view preLoadParticleFilePath = "FX";
constexpr std::string_view preLaodPrefabFilePath = "Prefabs";
constexpr std::string_view preLoadTexturePath = "Textures";
/// Beginnings of a line, not folders: "Effects" takes "EffectsVardelle/" too.
constexpr std::string_view kPrefixes[] = {"Effects", preLoadAudioFilePath, preLoadParticleFilePath,
                                          preLaodPrefabFilePath, preLoadTexturePath};

struct Progress {
    int preLoadTotalCount;
    std::function<void()> onComplete;
    int loadedCount = 0;

    void CountOne() {
        ++loadedCount;
        // Four assets give 0.25, 0.5, 0.75 and 1. The last fraction goes out before `onComplete`,
        // while the splash still takes progress.
        Messenger::Broadcast(MessageEvents::UI::UISplash_ProgressBarValueChange,
                             static_cast<float>(loadedCount) / static_cast<float>(preLoadTotalCount));
        if (loadedCount == preLoadTotalCount) onComplete();
    }
};

bool IsPreloaded(std::string_view line) {
    return std::ranges::any_of(kPrefixes,
                               [line](std::string_view prefix) { return line.starts_with(prefix); });
}

// A slash after the last dot means that the dot belongs to a folder: "FX/a.png" gives ".png", but
// "FX/a.b/c" gives nothing.
std::string_view ExtensionOf(std::string_view line) {
    const std::size_t last = line.find_last_of("./");
    return last != line.npos && line[last] == '.' ? line.substr(last) : "";
}

void Request(std::string_view line, const std::shared_ptr<Progress>& progress) {
    // Assets are asked for without their extension, which only picks the type: "Sound/click.ogg"
    // is loaded as "Sound/click", an audio clip.
    const std::string name{line.substr(0, line.find('.'))};
    const auto failed = [name, progress] {
        ReportFault("cannot preload \"{}\"", name);
        progress->CountOne();
    };
    const auto listener =
        std::make_shared<LoadListener>([progress](const Asset&) { progress->CountOne(); }, failed);
    ResMgr::GetInstance().LoadAsset(name, listener, Util::GetAssetType(ExtensionOf(line)), true);
}

}  // namespace

void ReadFileByResFileList(std::string_view list, std::function<void()> onComplete) {
    std::vector<std::string_view> lines;
    for (std::string_view line : Split(list, "\n")) {
        // A list with Windows line ends would otherwise yield the extension ".png\r", which
        // matches no type.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (IsPreloaded(line)) lines.push_back(line);
    }
    if (lines.empty()) return onComplete();

    // The total stands before the first request, which a cached asset answers at once.
    const auto progress =
        std::make_shared<Progress>(Progress{static_cast<int>(lines.size()), std::move(onComplete)});
    // The lines are views into `list`. Request copies the name that its callbacks need, so the
    // text need not outlast this call.
    for (const std::string_view line : lines) Request(line, progress);
}

}  // namespace Korvane::Vardelle
