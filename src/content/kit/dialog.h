#pragma once

#include <optional>
#include <string_view>

#include "content/kit/motions.h"
#include "content/kit/style.h"

namespace Korvane::Vardelle::Kit {

struct DialogLook {
    /// With none there is no title band.
    std::optional<std::string_view> title;
    /// At most 440 by 720. Keep 32 clear at the sides, 56 at the top and 40 at the bottom.
    Vec2 size{420, 480};
    bool closeButton = true;
};

/// Makes `root` cover its canvas, dims the screen with the root's own image and returns a "Content" of that
/// size with no frame. The pointer is stopped even while that image is switched off.
SceneObject& AddOverlay(SceneObject& root, Vec2 contentSize = {kLayoutWidth, kLayoutHeight},
                        Color backdrop = Palette::kBackdrop);

/// An overlay whose "Content" has the sand frame, "TextTitle" on a coral band, and "ButtonClose". For a
/// sorting order of its own, call `MakeCanvas` on the root as well.
SceneObject& AddDialog(SceneObject& root, const DialogLook& look);

// Three ways for an overlay to come and go. Choose the one that its panel's code drives.

/// An animator on the root: "FrameShow" (trigger "Show", and played whenever the root is activated) pops the
/// content in, and "FrameClose" (trigger "Hide") pops it out.
Animator& AddFrameStates(SceneObject& root);

/// The same with the ends of the two states calling the panel's `OnFrameShowComplete` and
/// `OnFrameCloseComplete`, as far as it has them. Returns the panel.
template <std::derived_from<Component> Panel>
Panel& AnimateDialog(Panel& panel) {
    Animator& animator = AddFrameStates(panel.Object());
    if constexpr (requires { panel.OnFrameShowComplete(); }) {
        animator.OnEnd("FrameShow").Add(&panel, &Panel::OnFrameShowComplete);
    }
    if constexpr (requires { panel.OnFrameCloseComplete(); }) {
        animator.OnEnd("FrameClose").Add(&panel, &Panel::OnFrameCloseComplete);
    }
    return panel;
}

/// An `ExPanel` on the root, with the content's states for its `Show()` and `Hide()`.
void AddPopMotion(SceneObject& root);

/// An `ExPanel` on the root, with "StartPos" above the screen and "EndPos" at its centre to slide between.
void AddSlideMotion(SceneObject& root);

}  // namespace Korvane::Vardelle::Kit
