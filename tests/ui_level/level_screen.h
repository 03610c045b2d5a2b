#pragma once

#include <gmock/gmock.h>

#include "board/board.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "support/engine/interface.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A small board on which `MatchReds` clears three red pieces and leaves a move to make.
inline TestLevel SmallLevel() {
    return {.rows = {"0 0 1 ~ ~",  //
                     "~ ~ 0 ~ ~",  //
                     "~ ~ ~ ~ ~",  //
                     "~ ~ ~ 2 ~",  //
                     "~ 2 2 3 ~"}};
}

inline void MatchReds(TestGame& game) {
    game.Swipe({1, 2}, {0, 2});
}

/// Steps until the panel of that name has come in. False when it never does.
[[nodiscard]] inline bool WaitFor(TestGame& game, std::string_view panel, double seconds = 10) {
    if (!game.RunUntil([panel] { return FindObject(panel) != nullptr; }, seconds)) return false;
    game.Run(0.7);
    return true;
}

inline bool Shown(std::string_view path) {
    return ObjectAt(path).IsActive();
}

/// The tutorial's hand is drawn from its fingertip at the centre towards its lower right corner, where the
/// cuff is.
inline bool CuffOnScreen() {
    const Rect screen = RectTransform::Of(ObjectAt("NewbieHelp")).WorldBounds();
    return screen.Contains(RectTransform::Of(ObjectAt("NewbieHelp/help_hand")).WorldCorners()[3]);
}

}  // namespace Korvane::Vardelle
