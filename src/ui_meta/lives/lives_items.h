#pragma once

#include <vector>

#include "shell/widgets/scrolling/loop_scroll_view.h"

namespace engine {
class Button;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

/// The cell of a life that a teammate has sent. Its list is bound to the player's `LivesData`.
class LivesItem final : public UILoopItem {
public:
    void OnUpdate(int index, SceneObject& item, const std::any& userdata) override;
    /// Sends the life to the life bar, if it will fit.
    void OnGet();

    Ref<Image> imageLifeIcon;
    Ref<Text> textUserName;
    Ref<Button> buttonGet;

private:
    void OnCreate() override;
};

/// The cell of a request for lives. Its list is bound to the player's `TeamLivesData`.
class TeamLivesItem final : public UILoopItem {
public:
    void OnUpdate(int index, SceneObject& item, const std::any& userdata) override;
    /// Gives the teammate a life and earns a coin, once for each request.
    void OnHelp();

    Ref<Text> textUserName, textLivesReceived;
    Ref<Slider> sliderLivesReceived;
    Ref<Button> btnHelp;
    /// Sets the player's own request apart.
    Ref<SceneObject> ownLook;
    /// A name always gets the same one of `imageHeads`.
    Ref<Image> imageHead;
    std::vector<const Sprite*> imageHeads;

private:
    void OnCreate() override;
};

}  // namespace Korvane::Vardelle
