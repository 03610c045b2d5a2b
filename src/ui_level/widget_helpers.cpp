/*
 * Shared pieces for the level's dialogs: one fills a target row, the others bring a dialog in and
 * send it out. A dialog needs an image of its own as the backdrop and the children "Content",
 * "StartPos" and "EndPos". Each movement first stops the tweens of the one before, so a dialog can
 * be turned round halfway.
 */
#include "ui_level/widget_helpers.h"

#include "engine/anim/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "level/model/game_target.h"
#include "shell/resources/resource_manager.h"
#include "shell/widgets/ex_panel.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kBackdropAlpha = 0.75f;

}  // namespace

void ShowTarget(SceneObject& row, std::string_view iconPath, const GameTarget& target,
                const TargetIconSizes& sizes) {
    Image& icon = *row.Find<Image>(iconPath);
    icon.sprite = ResourceManager::LoadSprite(target.spritePath);
    // With no sprite the image is switched off, and the amount is still shown.
    icon.SetEnabled(icon.sprite != nullptr);
    // For other kinds, or a size left out, this is empty and the icon keeps its size.
    const std::optional<Vec2> size = target.type == GameTargetType::Firefly ? sizes.firefly
                                     : target.type == GameTargetType::Bear  ? sizes.bear
                                                                            : std::nullopt;
    if (size) RectTransform::Of(icon.Object()).SetSize(*size);
    ShowNumber(*row.GetInChildren<Text>(), target.amount);
}

void DimBehind(SceneObject& dialog, float seconds) {
    const Ref<Image> backdrop = dialog.Get<Image>();
    // An earlier fade would otherwise go on writing the alpha against the new one.
    KillTweensOf(backdrop);
    backdrop->color = kClear;
    TweenFade(backdrop, kBackdropAlpha, seconds);
}

void SlideIn(SceneObject& dialog, float dimSeconds) {
    dialog.SetActive(true);
    DimBehind(dialog, dimSeconds);

    // It may be on its way out.
    SceneObject& content = *dialog.Find("Content");
    CanvasGroup& group = *content.Get<CanvasGroup>();
    KillTweensOf(content);
    KillTweensOf(group);
    // A dialog stopped on its way out may be half faded and deaf to presses, since `BeginLeaving`
    // turned them off.
    group.alpha = 1;
    group.takesPointer = true;
    content.SetLocalPosition(dialog.Find("StartPos")->LocalPosition());
    // Only y is animated, so the content keeps the x of "StartPos".
    TweenLocalMoveY(content, dialog.Find("EndPos")->LocalPosition().y, kSlideSeconds).SetEase(Ease::OutQuint);
}

void BeginLeaving(SceneObject& dialog) {
    SceneObject& content = *dialog.Find("Content");
    KillTweensOf(content);
    KillTweensOf(dialog.Get<Image>());
    content.Get<CanvasGroup>()->takesPointer = false;
}

void SlideOut(SceneObject& dialog, std::function<void()> then) {
    BeginLeaving(dialog);
    // The callback holds the dialog by reference, so the dialog must live until the slide is over.
    dialog.Get<ExPanel>()->Hide(dialog.Find("StartPos")->LocalPosition(), [&dialog, then = std::move(then)] {
        // Deactivation comes before `then`, so a `then` that shows the dialog again is not undone.
        dialog.SetActive(false);
        if (then) then();
    });
}

}  // namespace Korvane::Vardelle
