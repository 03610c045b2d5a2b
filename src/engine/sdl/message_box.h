#pragma once

#include <string>

namespace engine {

/// Shows `text` in a box of its own and returns when the player closes it. It needs no window, and SDL
/// need not have started. Where there is no display it shows nothing and returns at once, so what it says
/// belongs on stderr as well.
void ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace engine
