#pragma once

#include "shell/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

/// Writes the life timer into `label`. When a life is due, it gives that instead and the label stays.
void RunLifeTimer(Text& label);

/// The player's lives and the time to the next. It gives the lives that come by waiting, one in a frame.
class UIBarLife final : public Component {
public:
    void RefreshView();
    /// Opens the panel that sells lives, unless they are infinite.
    void OnAdd();

    Ref<Text> textLife, textTimer;
    /// In the place of the count while lives are infinite, and of the timer when they are so for ever.
    Ref<SceneObject> imageInfinite, imageInfiniteTimer;
    Ref<Button> btnAdd;
    /// Lives that have been given and are still flying to the bar, which counts them as they land.
    int livesArriving = 0;

private:
    void OnStart() override;
    void Update() override;

    bool showsInfinite = false;
};

}  // namespace Korvane::Vardelle
