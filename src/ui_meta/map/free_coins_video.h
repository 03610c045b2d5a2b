#pragma once

#include "shell/prelude.h"

namespace engine {
class Button;
}

namespace Korvane::Vardelle {

/// Whether a video adds to the day's count of free-coin videos.
enum class CountVideo { No, Yes };

/// Plays a video that pays `coins` by itself. With no video ready it makes `button` not interactable.
void PlayFreeCoinsVideo(Button& button, int coins, CountVideo count);

}  // namespace Korvane::Vardelle
