#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// A tab of the home page. While its page is in view it shows its child "Rect2" and plays its object's
/// clip; otherwise it shows "Rect1" and is at rest.
class HomeButtonSelectMessage final : public Component {
public:
    /// The page that it stands for.
    int m_ButtonIndex = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowSelection();

    bool selected = false;
};

}  // namespace Korvane::Vardelle
