#pragma once

#include <functional>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The ways in and out for a popup. It sits on the popup's root and moves the child "Content".
class ExPanel final : public Component {
public:
    /// Through the states "PanelContentPopShow" and "PanelContentPopOut" of the content's animator.
    void Show();
    void Hide();

    /// Slides the content to the local height `endPos.y`.
    void Show(Vec3 endPos);
    /// The same while it fades; it is opaque again by the time `onComplete` runs.
    void Hide(Vec3 endPos, std::function<void()> onComplete = {});

    /// Whether the root's image is a dim backdrop that fades along.
    bool FadePanel = false;

private:
    SceneObject& Content() const { return *Object().Find("Content"); }
    void FadeBackdropIn();
    void FadeBackdropTo(float alpha);
};

}  // namespace Korvane::Vardelle
