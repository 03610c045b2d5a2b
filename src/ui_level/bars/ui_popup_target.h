#pragma once

#include "engine/scene/scene.h"
#include "shell/prelude.h"

namespace engine {
class CanvasGroup;
class Skeleton;
}  // namespace engine

namespace Korvane::Vardelle {

class Board;

/// The banner that opens a level: it slides in with the targets, then its fish swims off and it fades. It
/// never holds the pointer.
class UIPopupTarget final : public Component {
public:
    void Show();

    // Set by the scene.
    Ref<Board> board;
    Ref<SceneObject> content, endPosTrans;
    Ref<CanvasGroup> defaultContent;
    Ref<SceneObject> targetContainer;
    Builder targetItemUIPrefab;
    Ref<Skeleton> fish;
    Ref<SceneObject> fishEndPoint;
    /// Bubbles where the fish waits, and those that trail it.
    Ref<SceneObject> fxFishPopLocal, fxFishPop;

private:
    void Update() override;
    Routine Present();

    bool hide = false;
    float hideTimer = 0;
};

}  // namespace Korvane::Vardelle
