#pragma once

#include "shell/prelude.h"

namespace engine {
class Text;
}

namespace Korvane::Vardelle {

/// Shows the frame rate in the first text below its object, which survives scene loads.
class ShowStats final : public Component {
private:
    void OnCreate() override;
    void Update() override;

    Ref<Text> textFPS;
    float fTimePassed = 0;
    int iFrameCount = 0;
};

}  // namespace Korvane::Vardelle
