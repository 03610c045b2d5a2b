#pragma once

#include <functional>
#include <string_view>

namespace Korvane::Vardelle {

/// The text asset that lists the game's assets, one path with its extension on each line.
inline constexpr std::string_view kResFileList = "ResFileList";

/// Loads the effects, sounds, templates and textures that `list` names in the background, and broadcasts
/// "UISplash_ProgressBarValueChange" as they arrive. One that fails is a fault and counts as done, so
/// `onComplete` is always called, once; with nothing to wait for, before this returns.
void ReadFileByResFileList(std::string_view list, std::function<void()> onComplete);

}  // namespace Korvane::Vardelle
