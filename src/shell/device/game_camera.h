#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Fits the camera on its object to the screen's shape, and again whenever the window changes.
class GameCamera final : public Component {
public:
    /// Half the height that a screen of the designed shape shows.
    float targetSize = 9.81f;

    /// Half the height to show on a screen whose width is `aspect` times its height. A tall screen always
    /// shows the same width; a wide one draws back a little.
    float SizeFor(float aspect) const;
    void UpdateOrtho();

private:
    void OnCreate() override { UpdateOrtho(); }
    void Update() override;

    Vec2i fittedTo;
};

}  // namespace Korvane::Vardelle
