/*
 * Makes the basic visual elements: a new child is placed in its box, gets a Text or an Image, and
 * that component is returned. Rays are built from icons and icons from plates, so a change in
 * MakePlate reaches them all, while labels and blockers are built apart from it.
 */
#include "content/kit/elements.h"

#include "content/kit/motions.h"

namespace Korvane::Vardelle::Kit {

Text& AddLabel(Host parent, std::string name, const Box& box, std::string_view text, const Lettering& look) {
    Text& label = AddGroup(parent, std::move(name), box).Add<Text>(text, look.style);
    label.color = look.color;
    return label;
}

Image& AddIcon(Host parent, std::string name, const Box& box, std::string_view spritePath) {
    Image& icon = AddPlate(parent, std::move(name), box, spritePath);
    icon.aspect = Image::Aspect::Keep;
    return icon;
}

Image& AddPlate(Host parent, std::string name, const Box& box, std::string_view spritePath) {
    return MakePlate(AddGroup(parent, std::move(name), box), spritePath);
}

Image& MakePlate(Host object, std::string_view spritePath) {
    Image& plate = spritePath.empty() ? object->Add<Image>() : object->Add<Image>(spritePath);
    // Pictures let the pointer through to what lies behind. A control built on a plate has to
    // switch this on again, as AddToggle does.
    plate.takesPointer = false;
    return plate;
}

Image& AddBlocker(Host parent, std::string name, const Box& box, Color color) {
    // Made without MakePlate, which would switch takesPointer off.
    Image& blocker = AddGroup(parent, std::move(name), box).Add<Image>();
    blocker.color = color;
    return blocker;
}

Image& AddRays(Host parent, std::string name, const Box& box, Color color) {
    Image& rays = AddIcon(parent, std::move(name), box, "UI/rays");
    rays.color = color;
    Loop(rays, Motion::Turn);
    return rays;
}

Text& LabelOf(Host widget, std::string_view path) {
    return *widget->Find<Text>(path);
}

}  // namespace Korvane::Vardelle::Kit
