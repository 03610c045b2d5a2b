#pragma once

#include "shell/prelude.h"

namespace engine {
class Image;
class Skeleton;
class Sprite;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

class AttachToSpineBone;

/// One reward of the gift page, in its bubble.
class UIGiftProp final : public Component {
public:
    void SetProp(const Sprite* sprite, int count);
    /// It rises from `starPos` to `endPos`, growing on its way.
    void Show();
    /// The bubble bursts.
    void Hide();

    Ref<SceneObject> starPos, endPos;
    /// Has the animations "idle" and "disappear".
    Ref<Skeleton> bubble;
    /// Carries the icon and the amount along with the bubble.
    Ref<AttachToSpineBone> inner;
    Ref<Image> icon;
    Ref<Text> amount;
    Ref<SceneObject> fx;

private:
    Routine FlyIn();
    Routine Burst();
};

}  // namespace Korvane::Vardelle
