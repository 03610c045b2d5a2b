#pragma once

#include <vector>

#include "shell/prelude.h"

namespace engine {
class Button;
class Image;
class Skeleton;
}  // namespace engine

namespace Korvane::Vardelle {

/// The panel of the first scene. During the preload it fills a bar and holds its figures still; then the
/// bar gives way to a start button and the figures move. Under "Panel/TopBar" it may have a
/// "ButtonMusicOn" and a "ButtonSoundOn", which switch the music and the effects.
class UISplash final : public Component {
public:
    Ref<SceneObject> loadBar;
    Ref<Image> progressBar;
    std::vector<Ref<Skeleton>> skeletonGraphics;
    /// Optional. Its first text blinks.
    Ref<Button> btnStart;

private:
    void OnCreate() override;
    void OnStart() override;

    void BindSwitch(std::string_view path, void (*turn)());
    void OnProgressValueChange(float value);
    void OnResourcesLoadedComplete();
    void ShowStartButton();
    void SetFiguresSpeed(float timeScale);

    bool loaded = false;
};

}  // namespace Korvane::Vardelle
