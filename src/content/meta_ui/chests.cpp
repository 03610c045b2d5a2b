// The chests of the home page and the star gift of the chapter page, with the dialogs that explain them.

#include "content/meta_ui/home_widgets.h"
#include "content/meta_ui/meta_ui.h"
#include "content/skeletons/skeletons.h"
#include "engine/anim/skeletons/skeleton_views.h"
#include "engine/assets/assets.h"
#include "engine/render/sprites/sprite.h"
#include "ui_meta/chests/stars_reward_page.h"
#include "ui_meta/chests/ui_chest.h"
#include "ui_meta/chests/ui_giftbox_tip.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

// The waiting chest, the full chest and the tip all take their picture from here, so they cannot
// drift apart.
std::string_view ChestPath(bool blue) {
    return blue ? "UI/chest_blue" : "UI/chest_red";
}

// The scale comes on top of the box: the dialog keeps 1 in a box of 150, while the chapter page's
// button uses 0.55 in a box of 72.
Skeleton& AddStarGift(Host parent, std::string name, const Box& box, float scale) {
    Skeleton& gift = AddInterfaceSkeleton(AddGroup(parent, std::move(name), box), StarGift);
    gift.Object().SetLocalScale(scale);
    return gift;
}

/// A sentence whose last words, "Text", stand out under it.
void AddCondition(Host content, std::string name, std::string_view sentence) {
    Text& text = AddLabel(content, std::move(name), At(0, -70, 320, 60), sentence, Ink(23).Wrapped());
    // A child of the sentence, so it moves with it, and its -56 counts from the sentence's middle:
    // -70 - 56 puts it at -126 in the dialog.
    AddLabel(text, "Text", At(0, -56, 300, 52), "", Outlined(42, Palette::kBrown, Palette::kGold));
}

void BuildGiftboxTip(SceneObject& root) {
    SceneObject& content = AddDialog(root, {.title = "", .size = {400, 420}});
    AddPlate(content, "Inset", At(0, 56, 320, 176), "UI/inset");
    AddRays(content, "Rays", At(0, 56, 200), kWhite);
    // Gets no picture here, since one dialog serves both chests. The two sprites are handed to
    // UIGiftboxTip below.
    Loop(AddIcon(content, "ImageGiftbox", At(0, 58, 156)), Motion::Bob);
    AddSparkles(content, "Sparkles", At(0, 56, 260, 140), 4);
    // Both sentences occupy the same place, one for each chest, so only one of them may be visible
    // at a time.
    AddCondition(content, "TextContentBlue", "Tibo brings you this gift\nwhen you reach");
    AddCondition(content, "TextContentRed", "Win levels to fill this chest.\nIt opens with");

    auto& tip = AnimateDialog(root.Add<UIGiftboxTip>());
    tip.spriteBlue = Load<Sprite>(ChestPath(true));
    tip.spriteRed = Load<Sprite>(ChestPath(false));
}

void BuildStarsReward(SceneObject& root) {
    SceneObject& content = AddDialog(root, {.title = "Star Gift", .size = {400, 520}});
    AddPlate(content, "Inset", At(0, 92, 320, 204), "UI/inset");
    SceneObject& glow = AddHalo(content, "effect_glow", At(0, 100, 250));
    // Inside the glow, so the sparkles share its centre and follow whatever is done to it.
    AddSparkles(glow, "Sparkles", At(0, 0, 260, 150));
    // The two gifts are the same skeleton in the same box and differ only by name. Neither is
    // given an animation here.
    AddStarGift(content, "ImageGiftBox", At(0, 102, 150), 1);
    AddStarGift(content, "SpineGift", At(0, 102, 150), 1);
    AddCounter(content, "StarCount", At(0, -10, 150, 40), "UI/star");
    AddLabel(content, "Text-Content", At(0, -80, 320, 64), "", Ink(23).Wrapped());
    AddTextButton(content, "ButtonOK", At(0, -172, 220, 72), "OK");
    AnimateDialog(root.Add<StarsRewardPage>());
}

}  // namespace

// Builds both looks of the chest on top of each other, "UnComplete" and "Complete", and leaves
// them both shown; choosing between them is not done here. The names of the children are the only
// handle on them, as nothing but the colour is passed to UIChest.
UIChest& AddChest(Host parent, std::string name, const Box& box, bool isBlueChest) {
    Button& button = AddButton(parent, std::move(name), box);
    // A state without a clip, next to those the button's Animator already has.
    button.Object().Get<Animator>()->AddState({.name = "ButtonNoAnim"});
    // Shared by both looks, so the chest does not jump when one replaces the other.
    const Box picture = At(0, 12, 88);
    const Box plate = At(0, -40, 92, 26);

    SceneObject& waiting = AddGroup(button, "UnComplete");
    AddIcon(waiting, "Chest", picture, ChestPath(isBlueChest));
    AddPlate(waiting, "Track", plate, "UI/track");
    if (isBlueChest) {
        // The caption spans -38 to 4 and the number 4 to 40, so they meet without overlapping.
        AddLabel(waiting, "Caption", At(-17, -40, 42, 24), "Level", Ink(15, Palette::kFoam));
        AddLabel(waiting, "Text", At(22, -40, 36, 24), "", Outlined(18));
    } else {
        // The bar of 84 by 18 leaves a rim of 4 on every side of the 92 by 26 track. The Bar fill
        // lets it be drawn in part.
        AddPlate(waiting, "ImageStarProgress", At(0, -40, 84, 18), "UI/fill_gold").fill = Image::Fill::Bar;
        AddIcon(waiting, "Star", At(-38, -39, 32), "UI/star");
        // Has the same name as the blue chest's number, so one lookup under "UnComplete" works for
        // either colour.
        AddLabel(waiting, "Text", At(9, -40, 62, 24), "", Outlined(17));
    }

    SceneObject& full = AddGroup(button, "Complete");
    AddHalo(full, "Halo", At(0, 12, 150));
    Loop(AddIcon(full, "Chest", picture, ChestPath(isBlueChest)), Motion::Wiggle);
    Image& tag = AddPlate(full, "Tag", At(0, -40, 88, 32), "UI/badge_green");
    AddLabel(tag, "Text", Fill({6, 0, 6, 5}), "Open", OnHue(19, Hue::Green));
    AddSparkles(full, "Sparkles", picture, 3);

    UIChest& chest = button.Object().Add<UIChest>();
    chest.isBlueChest = isBlueChest;
    return chest;
}

void AddStarGiftBox(Host parent, const Box& box) {
    SceneObject& button = AddButton(parent, "Button-Box", box).Object();
    // Started at once, unlike the gifts in the dialog.
    AddStarGift(button, "SpineGift", At(0, 13, 72), 0.55f).Play("gift_idle2", true);
    AddProgressBar(button, "Slider", At(0, -37, 92, 26));
    AddIcon(button, "Star", At(-38, -36, 32), "UI/star");
    // Starts at -22, just where the star ends, so the text never runs under it.
    AddLabel(button, "Text", At(9, -37, 62, 24), "", Outlined(17));
}

void AddChestPanels(Catalog& catalog) {
    // Hands over the builder itself, not a built panel. The path must come from GetUIPath with the
    // panel's own type, as it is the key of the template.
    catalog.AddTemplate(GetUIPath(UIType::GiftboxTip), BuildGiftboxTip);
    catalog.AddTemplate(GetUIPath(UIType::StarsRewardPage), BuildStarsReward);
}

}  // namespace Korvane::Vardelle
