#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class UITipWord final : public Component {
public:
    void ShowWordEffect(std::string_view path, float delayTime);
};

}  // namespace Korvane::Vardelle
