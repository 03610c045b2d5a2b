#pragma once

#include "engine/core/event.h"
#include "engine/core/per_game.h"
#include "shell/prelude.h"

namespace engine {
class Button;
}

namespace Korvane::Vardelle::GlobalDelegate {

struct HomeButtonSelect : Event<Ref<Button>, int> {};

/// Raised with the index of the page that the home page's strip turns to. The strip names no button.
inline HomeButtonSelect& OnHomeButtonSelect() {
    return PerGame<HomeButtonSelect>();
}

}  // namespace Korvane::Vardelle::GlobalDelegate
