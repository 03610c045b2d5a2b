
/*
 * Builds the panel shown before a level: its number, the row for the goals, three slots for items
 * to take along and the buttons to play. BuildLevelInfo lays the parts out by name under one
 * dialog and adds the UILevelInfo component last, when those parts exist. Goals are not made here:
 * the component gets BuildGoal as their template.
 */
#include "content/level_ui/layouts.h"
#include "engine/assets/assets.h"
#include "engine/render/sprites/sprite.h"
#include "ui_level/pre_level/ui_level_info.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

void AddSlot(SceneObject& row, std::string name, float x, std::string_view iconPath) {
    Button& slot = AddButton(row, std::move(name), At(x, 0, 92), "UI/card");
    slot.Object().Get<Image>()->greyedSprite = Load<Sprite>("UI/inset");
    AddIcon(slot, "ImageItem", At(0, 3, 72), iconPath);
    AddIcon(slot, "ImageLock", At(0, 3, 54), "UI/lock");
    Image& number = AddBadge(slot, "ImageNumber", At(Anchor::kBottomRight, -8, 8, 36, 34), "UI/badge_blue");
    AddIcon(AddIcon(number, "ImageGou", At(0, 0, 44), "UI/round_green"), "Icon", At(0, 2, 28),
            "UI/glyph_tick");
    // The nested call above returns the inner tick, so the green disc has to be looked up by its
    // name to be animated with the tick in it.
    Loop(*number.Object().Find("ImageGou"), Motion::Bump);
    AddIcon(AddIcon(number, "Image_Plus", At(0, 0, 42), "UI/round_coral"), "Icon", At(0, 2, 26),
            "UI/glyph_plus");
}

}  // namespace

void BuildLevelInfo(SceneObject& root) {
    SceneObject& content = AddDialog(root, {.title = "", .size = {430, 520}});
    MakeCanvas(root, LevelOrder::kLevelInfo);
    AddLevelNumber(content, "Text", Anchor::kTop, -7, OnHue(36, Hue::Coral));

    AddLabel(content, "LabelTargets", At(0, 190, 300, 32), "Collect", Ink(25));
    AddPlate(content, "Inset", At(0, 110, 356, 122), "UI/inset");
    AddRow(content, "TargetContainer", At(0, 110, 350, 100), 2);

    AddLabel(content, "LabelItems", At(0, 20, 340, 32), "Choose your boosters", Ink(25));
    SceneObject& slots = AddGroup(content, "SpecialItemContainer", At(0, -50, 320, 92));
    AddSlot(slots, "ItemColRow", -108, "UI/before_line");
    AddSlot(slots, "ItemBomb", 0, "UI/before_bomb");
    AddSlot(slots, "ItemSame", 108, "UI/before_rainbow");

    constexpr float kButtonsY = -170;
    // The lone button spans -130 to 130 and the pair below -175 to 175 at the same height, so they
    // overlap and just one arrangement can be shown at a time.
    Loop(AddTextButton(content, "ButtonPlayNoAD", At(0, kButtonsY, 260, 82), "Play"), Motion::Pulse);
    AddTextButton(content, "ButtonPlay", At(90, kButtonsY, 170, 74), "Play");
    Button& video =
        AddTextButton(content, "ButtonAD", At(-90, kButtonsY, 170, 74), "Play", Hue::Blue, "UI/video");
    Loop(AddIcon(video, "Gift", At(Anchor::kTopRight, -10, -2, 44), "UI/gift_red"), Motion::Wiggle);

    AddPopMotion(root);
    root.Add<UILevelInfo>().targetItemTemplate = BuildGoal;
}

}  // namespace Korvane::Vardelle
