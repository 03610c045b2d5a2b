#pragma once

#include <functional>
#include <vector>

#include "shell/prelude.h"

namespace engine {
class Button;
}

namespace Korvane::Vardelle {

class UIChest;

/// What follows the win of the newest level: its stars fly into the chest, the next level opens, and a new
/// episode is announced. Nothing else moves the player's progress.
///
/// The stars and the progress are saved in one step, so a flow that is cut short has changed nothing and
/// can be played again.
class StarFlow final : public Component {
public:
    /// `onFinish` runs at the end.
    void Play(std::function<void()> onFinish);
    bool IsPlaying() const { return flow != nullptr; }

    /// The three stars, where they pop up.
    std::vector<Ref<SceneObject>> stars;
    /// Where the chest is. Its parent holds the stars, and is shown only during the flow.
    Ref<SceneObject> starTarget;
    Ref<UIChest> uichest;
    Ref<Button> btnEnterLevel;

private:
    void OnCreate() override;
    void OnDisable() override { SetPlaying(false); }

    Routine Run(std::function<void()> onFinish);
    Routine FlyStars(int starCount);
    void SetPlaying(bool playing);
    void ResetStars();
    void PopUp(int index);
    void Fly(int index);
    void BumpButton();
    void SparkleButton();

    std::vector<Vec3> starPlaces;
    Ref<RunningRoutine> flow;
};

}  // namespace Korvane::Vardelle
