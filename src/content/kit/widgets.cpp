/*
 * Assembles ready-made controls from plates, icons and labels. Where proportions depend on the
 * box, the plate is placed first and its height read back, and borders, insets and letters are
 * derived from that, so the widget scales as a whole. A slider, toggle or input field sits on the
 * plate's own object and is then pointed at the children it drives.
 */
#include "content/kit/widgets.h"

#include "content/kit/buttons.h"

namespace Korvane::Vardelle::Kit {
namespace {

// These sprites have round ends, which are scaled with the widget so that they stay round.
constexpr float kDrawnBadgeHeight = 32;
constexpr float kDrawnPillHeight = 36;
constexpr float kDrawnTrackHeight = 24;

}  // namespace

Image& AddBadge(Host parent, std::string name, const Box& box, std::string_view spritePath) {
    Image& badge = AddPlate(parent, std::move(name), box, spritePath);
    // Read from the placed object and not from the box, whose size is only a difference when its
    // anchors are apart.
    const float height = HeightOf(badge);
    badge.borderScale = height / kDrawnBadgeHeight;
    // The bottom inset lifts the number: at a height of 32 it is 4.8, which raises the text's
    // centre by 2.4, and the letters are 16.64.
    AddLabel(badge, "Text", Fill({5, 0, 5, 0.15f * height}), "0", Outlined(0.52f * height));
    return badge;
}

Image& AddCounter(Host parent, std::string name, const Box& box, std::string_view iconPath,
                  std::string plusButtonName) {
    const bool hasPlus = !plusButtonName.empty();
    Image& pill = AddPlate(parent, std::move(name), box, "UI/pill");
    const float height = HeightOf(pill);
    pill.borderScale = height / kDrawnPillHeight;
    AddIcon(pill, "Icon", At(Anchor::kLeft, 0.35f * height, 0, 1.3f * height), iconPath);
    // The icon's centre is 0.35 of the height in and its half width 0.65, so it ends one height
    // from the left, just where the text begins. The plus button reaches 0.42 + 0.56 = 0.98 in
    // from the right, hence the inset of a full height there; without it 0.3 is enough.
    AddLabel(pill, "Text", Fill({height, 0, (hasPlus ? 1 : 0.3f) * height, 0}), "0",
             Ink(0.62f * height, kWhite));
    if (hasPlus) {
        AddRoundButton(pill, std::move(plusButtonName),
                       At(Anchor::kRight, -0.42f * height, -1, 1.12f * height), "UI/glyph_plus", Hue::Green);
    }
    return pill;
}

Slider& AddProgressBar(Host parent, std::string name, const Box& box, std::string_view fillPath) {
    Image& track = AddPlate(parent, std::move(name), box, "UI/track");
    const float scale = HeightOf(track) / kDrawnTrackHeight;
    // The margin grows with the track, so its rim stays in proportion: a bar 36 high has a scale
    // of 1.5, a margin of 6 and letters of 24.
    Image& fill = AddPlate(track, "Fill", Fill(4 * scale), fillPath);
    track.borderScale = fill.borderScale = scale;
    fill.fill = Image::Fill::Bar;
    AddLabel(track, "Text", Fill({6, 0, 6, 0}), "", Outlined(16 * scale));

    Slider& bar = track.Object().Add<Slider>();
    bar.fill = fill;
    // The bar only displays a value, so the player must not be able to drag it.
    bar.SetInteractable(false);
    return bar;
}

Toggle& AddToggle(Host parent, std::string name, const Box& box, std::string_view iconPath) {
    Image& plate = AddPlate(parent, std::move(name), box, "UI/tab");
    // AddPlate has switched the pointer off, and without it the tab could not be pressed.
    plate.takesPointer = true;
    Toggle& toggle = plate.Object().Add<Toggle>();
    // Added before the icon, so that the lit plate covers the tab's own but stays behind the icon.
    toggle.checkmark = AddPlate(plate, "Checkmark", Fill(), "UI/tab_active").Object();
    AddIcon(plate, "Icon", Fill({8, 6, 8, 14}), iconPath);
    return toggle;
}

InputField& AddInputField(Host parent, std::string name, const Box& box, std::string_view hint,
                          int characterLimit) {
    Image& plate = AddPlate(parent, std::move(name), box, "UI/input");
    plate.takesPointer = true;
    // The hint and the typed text share this box and one letter size, so typing starts where the
    // hint stood. At a height of 56 the line is 48 high and the letters are 28.
    const Box line = Fill({16, 4, 16, 4});
    const float size = HeightOf(plate) / 2;

    InputField& field = plate.Object().Add<InputField>();
    field.placeholder =
        AddLabel(plate, "Placeholder", line, hint, Ink(size, Palette::kSoftBrown.WithAlpha(0.6f))).Object();
    field.label = AddLabel(plate, "Text", line, "", Ink(size));
    field.characterLimit = characterLimit;
    return field;
}

Image& AddRibbon(Host parent, std::string name, const Box& box, std::string_view text) {
    Image& ribbon = AddPlate(parent, std::move(name), box, "UI/ribbon");
    // The larger bottom inset keeps the text off the ribbon's lower part: at a height of 72 its
    // box is 44 high and sits 8 above the middle.
    AddLabel(ribbon, "Text", Fill({40, 6, 40, 22}), text, OnHue(30, Hue::Coral));
    return ribbon;
}

}  // namespace Korvane::Vardelle::Kit
