/*
 * Builds the shell of a modal panel under a root: a dimming image, a blocker and a centred
 * "Content", to which AddDialog adds a frame, a title and a close button. The name "Content" ties
 * the parts together, because the frame clips target it and AddPopMotion looks it up. So build the
 * overlay or dialog first, and add the motion afterwards.
 */
#include "content/kit/dialog.h"

#include "content/kit/buttons.h"
#include "engine/ui/canvas_group.h"
#include "shell/widgets/ex_panel.h"

namespace Korvane::Vardelle::Kit {
namespace {

/// The frame's width that the title band leaves free, for the close button and its mirror image.
constexpr float kBesideTitle = 132;

/// `motion` for the child "Content", while the whole panel fades with it.
Clip OfContent(Clip motion) {
    // Splits one track in two: PopIn's scale stays in the first track, now aimed at "Content", and
    // its alpha moves to a second track without a target. The target is set before push_back,
    // which may move the tracks and leave the reference `content` dangling.
    Track& content = motion.tracks.front();
    const Track whole{.alpha = std::exchange(content.alpha, {})};
    content.target = "Content";
    motion.tracks.push_back(whole);
    return motion;
}

Clip FrameShow() {
    return OfContent(Motion::PopIn());
}

Clip FrameClose() {
    return OfContent(Motion::PopOut());
}

void AddFrame(SceneObject& content) {
    AddPlate(content, "Frame", Fill(), "UI/dialog");
    AddIcon(content, "FlourishLeft", At(Anchor::kBottomLeft, 26, 34, 84), "UI/flourish");
    // Mirrored by a negative x scale. The pivot is the centre, so the picture flips in place.
    AddIcon(content, "FlourishRight", At(Anchor::kBottomRight, -22, 28, 66), "UI/flourish")
        .Object()
        .SetLocalScale({-1, 1, 1});
}

void AddTitle(SceneObject& content, std::string_view title, float width) {
    AddPlate(content, "TitleBand", At(Anchor::kTop, 0, -12, width, 72), "UI/title_band");
    AddLabel(content, "TextTitle", At(Anchor::kTop, 0, -7, width - 78, 52), title, OnHue(34, Hue::Coral));
}

}  // namespace

SceneObject& AddOverlay(SceneObject& root, Vec2 contentSize, Color backdrop) {
    Place(root, Fill()).Add<Image>().color = backdrop;
    root.GetOrAdd<CanvasGroup>();
    // Added before "Content", so it lies beneath it and the content's controls still get the
    // pointer.
    AddBlocker(root, "Blocker");
    SceneObject& content = AddGroup(root, "Content", At(0, 0, contentSize.x, contentSize.y));
    // The clips of AddPopMotion play on this object, alpha included, while the frame clips keep
    // their alpha on the root. So both have a group.
    content.Add<CanvasGroup>();
    return content;
}

SceneObject& AddDialog(SceneObject& root, const DialogLook& look) {
    SceneObject& content = AddOverlay(root, look.size);
    AddFrame(content);
    // A width of 420 gives a band of 288, with 66 free on each side. The close button reaches 26 +
    // 29 = 55 in from the edge, so the two do not touch.
    if (look.title) AddTitle(content, *look.title, look.size.x - kBesideTitle);
    if (look.closeButton) {
        AddRoundButton(content, "ButtonClose", At(Anchor::kTopRight, -26, -26, 58), "UI/glyph_close",
                       Hue::Coral);
    }
    return content;
}

Animator& AddFrameStates(SceneObject& root) {
    Animator& animator = root.GetOrAdd<Animator>();
    animator.AddState({.name = "FrameShow", .clip = FrameShow, .trigger = "Show"});
    animator.AddState({.name = "FrameClose", .clip = FrameClose, .trigger = "Hide"});
    animator.autoPlay = "FrameShow";
    return animator;
}

void AddPopMotion(SceneObject& root) {
    // "Content" must exist by now, as the result of Find is used at once. These states have
    // neither a trigger nor autoPlay, so they wait to be played by name.
    root.Find("Content")
        ->Add<Animator>()
        .AddState({.name = "PanelContentPopShow", .clip = Motion::PopIn})
        .AddState({.name = "PanelContentPopOut", .clip = Motion::PopOut});
    root.Add<ExPanel>().FadePanel = true;
}

void AddSlideMotion(SceneObject& root) {
    // A point 400 above the top edge: content 800 high and centred there has its lower edge just
    // at the top of the screen.
    AddGroup(root, "StartPos", At(Anchor::kTop, 0, kLayoutHeight / 2, 0));
    AddGroup(root, "EndPos", At(0, 0, 0));
    root.Add<ExPanel>().FadePanel = true;
}

}  // namespace Korvane::Vardelle::Kit
