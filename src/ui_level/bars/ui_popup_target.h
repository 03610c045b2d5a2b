#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class UIPopupTarget final : public Component {
public:
    void Show();
};

}  // namespace Korvane::Vardelle
