#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// One level's button on a chapter page.
class Level final : public Component {
public:
    /// Stands for that level from now on, with its lock or its stars.
    void Refresh(int levelIndex);

    void SetAlpha(float value);
    /// Plays the fade-in.
    void DOFade();

private:
    void OnCreate() override;
    void OnButtonClick();

    int level = 0;
};

/// Fades the level buttons below it in, one after another, each time it is shown.
class LevelAnimation final : public Component {
    void OnEnable() override { StartRoutine(FadeIn()); }
    Routine FadeIn();
};

}  // namespace Korvane::Vardelle
