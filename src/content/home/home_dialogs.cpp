// The settings, the renaming, and the two celebrations: a new episode and the trophy.

#include "content/home/home.h"
#include "content/scenery/creatures.h"
#include "ui_meta/chapters/ui_panel_episode_unlock.h"
#include "ui_meta/home/ui_panel_trophy.h"
#include "ui_meta/settings/change_name_page.h"
#include "ui_meta/settings/setting_page.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

// Counted in characters of the input field, which enforces it while the player types.
constexpr int kLongestName = 12;

void BuildSettings(SceneObject& root) {
    SceneObject& content = AddDialog(root, {.title = "Settings", .size = {400, 380}});
    AddPlate(content, "Well", At(0, 38, 320, 160), "UI/inset");
    // Music and sound stand in two columns, 72 to either side of the middle. A button and its
    // label share their x, so they have to be moved together.
    AddSwitchButton(content, "ButtonMusic", At(-72, 56, 88), "music");
    AddLabel(content, "TextMusic", At(-72, -10, 130, 32), "Music", Ink(26));
    AddSwitchButton(content, "ButtonSound", At(72, 56, 88), "sound");
    AddLabel(content, "TextSound", At(72, -10, 130, 32), "Sound", Ink(26));
    AddTextButton(content, "ButtonQuit", At(0, -104, 210, 70), "Quit", Hue::Coral, "UI/glyph_exit");
    AnimateDialog(root.Add<SettingPage>());
}

void BuildRenaming(SceneObject& root) {
    SceneObject& content = AddDialog(root, {.title = "Your name", .size = {410, 420}});
    AddIcon(content, "Avatar", At(0, 104, 88), "UI/avatar_5");
    AddLabel(content, "TextHint", At(0, 38, 330, 32), "What shall we call you?", Ink(24));
    AddInputField(content, "InputField", At(0, -20, 320, 60), "Tap to type", kLongestName);
    AddTextButton(content, "Button", At(0, -120, 220, 72), "Continue");
    // The page's component is added once the dialog's contents are in place, and AnimateDialog
    // then works on that component. The other dialogs here follow the same order.
    AnimateDialog(root.Add<ChangeNamePage>());
}

/// An overlay with ribbons falling through it, rays at `raysY`, and a heading.
SceneObject& AddCelebration(SceneObject& root, std::string_view heading, float raysY) {
    SceneObject& content = AddOverlay(root, {kLayoutWidth, kLayoutHeight}, Color::Hex(0x04123c, 0.88f));
    AddRays(content, "Rays", At(0, raysY, 640), Palette::kSeaLight);
    // The ribbons hang from the root and not from the content, so they aren't part of what
    // TrophyHides shrinks. They start 20 above the top edge, so that new ones come into being out
    // of sight.
    SceneObject& ribbons = AddGroup(root, "Ribbons", At(Anchor::kTop, 0, 20, 0));
    // Taking the content's own place among the children pushes the content one further on, so the
    // ribbons fall behind the words and buttons.
    ribbons.SetSiblingIndex(content.SiblingIndex());
    // A fifth wider than the layout, so that ribbons which drift sideways don't leave the edges
    // bare.
    AddRibbonRain(ribbons, 1.2f * kLayoutWidth, 16);
    AddPlate(content, "Ribbon", At(0, 250, 420, 72), "UI/ribbon");
    AddLabel(content, "TextTitle", At(0, 258, 330, 46), heading, OnHue(32, Hue::Coral));
    return content;
}

void BuildEpisodeUnlock(SceneObject& root) {
    SceneObject& content = AddCelebration(root, "New episode!", 40);
    // No sprite is given here, so the picture has to be set before the dialog is of use.
    Image& picture = AddIcon(content, "ImageEpisodePicture", At(0, 40, 420, 280));
    // The fish is a child of the picture, so it keeps its spot when the picture moves. The group
    // has no size and serves as a point to hang and scale the creature from.
    AddGroup(picture, "FishRoot", At(-99, 47, 0)).SetLocalScale(0.64f);
    AddLabel(content, "TextHint", At(0, -146, 420, 40), "A new friend is waiting for you", Outlined(26));
    Loop(AddTextButton(content, "ButtonContinue", At(0, -236, 250, 80), "Continue"), Motion::Pulse);
    AnimateDialog(root.Add<UIPanelEpisodeUnlock>());
}

// The first track names no target, so it fades the trophy page itself, while the second shrinks
// its content. The fade holds until 0.15 seconds, which lets the shrinking be seen first, and both
// end at 0.45.
Clip TrophyHides() {
    return {.tracks = {{.alpha = {{0.15f, 1}, {0.45f, 0}}},
                       {.target = "Content", .scale = {{0, 1}, {0.45f, 0.4f, Ease::InBack}}}}};
}

void BuildTrophy(SceneObject& root) {
    SceneObject& content = AddCelebration(root, "Congratulations!", 50);
    Loop(AddIcon(content, "Trophy", At(0, 50, 250), "UI/trophy"), Motion::Pulse);
    AddLabel(content, "TextHint", At(0, -122, 430, 44), "You have passed every level!", Outlined(30));
    SceneObject& tibo = AddGroup(content, "Tibo", At(0, -260, 0));
    tibo.SetLocalScale(0.8f);
    AddTibo(tibo, "happy");
    AnimateDialog(root.Add<UIPanelTrophy>());
    // This has to come after AnimateDialog: nothing else in this method sets up the animator that
    // is fetched here. The clip joins those the dialog already has and is played by its name.
    root.Get<Animator>()->AddClip("PanelTrophyHide", TrophyHides);
}

}  // namespace

void AddHomeDialogs(Catalog& catalog) {
    catalog.AddTemplate(GetUIPath(UIType::SettingPage), BuildSettings);
    catalog.AddTemplate(GetUIPath(UIType::ChangeNamePage), BuildRenaming);
    catalog.AddTemplate(GetUIPath(UIType::UIPanelEpisodeUnlock), BuildEpisodeUnlock);
    catalog.AddTemplate(GetUIPath(UIType::UIPanelTrophy), BuildTrophy);
}

}  // namespace Korvane::Vardelle
