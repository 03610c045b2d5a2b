#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Shows one of the children "ToggleOn" and "ToggleOff".
class ExToggle final : public Component {
public:
    void ToggleOn() { Set(true); }
    void ToggleOff() { Set(false); }

    bool isOn = false;

private:
    void Set(bool on) {
        isOn = on;
        Object().Find("ToggleOff")->SetActive(!on);
        Object().Find("ToggleOn")->SetActive(on);
    }
};

}  // namespace Korvane::Vardelle
