#pragma once

#include <string>
#include <string_view>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Switches scenes after a short pause, with no overlay. When it is over it clears the level loader's
/// `loading` guard.
class Transition final : public Component {
public:
    static void LoadLevel(std::string_view levelName);

private:
    Routine RunFade(std::string levelName);
};

}  // namespace Korvane::Vardelle
