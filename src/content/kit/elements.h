#pragma once

#include <string>
#include <string_view>

#include "content/kit/placement.h"
#include "content/kit/style.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Korvane::Vardelle::Kit {

Text& AddLabel(Host parent, std::string name, const Box& box, std::string_view text, const Lettering& look);

/// A picture in its own proportions. Leave the path out when the panel chooses the sprite.
Image& AddIcon(Host parent, std::string name, const Box& box, std::string_view spritePath = {});

/// A picture stretched over the box, in nine slices if it has them.
Image& AddPlate(Host parent, std::string name, const Box& box, std::string_view spritePath);
/// The same on an object that is already there, such as a row's root.
Image& MakePlate(Host object, std::string_view spritePath);

/// Flat colour that stops the pointer. Left clear, it only does that.
Image& AddBlocker(Host parent, std::string name, const Box& box = Fill(), Color color = kClear);

/// Slowly turning rays, to stand behind a reward.
Image& AddRays(Host parent, std::string name, const Box& box, Color color = Palette::kGold);

/// The label inside a widget: `LabelOf(button)`, `LabelOf(buy, "Price/Text")`. Throws when there is none.
Text& LabelOf(Host widget, std::string_view path = "Text");

}  // namespace Korvane::Vardelle::Kit
