#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The gift that comes to rest on the bottom bar. It sits beside the box's skeleton.
class GiftBox final : public Component {
public:
    /// Has the board hand out the gift, once. The box opens and then destroys itself.
    void OnClick();

    bool canClick = false;
};

}  // namespace Korvane::Vardelle
