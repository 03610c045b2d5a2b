#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class UINewbieHelp final : public Component {
public:
    void Show();
    void Close();
    void NextHelpStep();

    bool clickedMagic = false;
};

}  // namespace Korvane::Vardelle
