#pragma once

#include <string>
#include <string_view>

#include "content/kit/elements.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

namespace Korvane::Vardelle::Kit {

/// A count, "Text", for the corner of a button. About 34 by 32 holds two digits. Also "UI/badge_green" and
/// "UI/badge_blue".
Image& AddBadge(Host parent, std::string name, const Box& box, std::string_view spritePath = "UI/badge_red");

/// What the player owns: "Icon" on the left end of a dark pill, and the amount, "Text". Given a name, a plus
/// button stands on the right end. About 140 by 36.
Image& AddCounter(Host parent, std::string name, const Box& box, std::string_view iconPath,
                  std::string plusButtonName = {});

/// An empty bar, about 24 high, with "Fill" (the slider's `fill`) and a blank "Text" over it. Also
/// "UI/fill_green" and "UI/fill_blue".
Slider& AddProgressBar(Host parent, std::string name, const Box& box,
                       std::string_view fillPath = "UI/fill_gold");

/// A tab with an "Icon" that lights up while it is on.
Toggle& AddToggle(Host parent, std::string name, const Box& box, std::string_view iconPath);

/// One line to type in, about 56 high. The hint shows while it is empty.
InputField& AddInputField(Host parent, std::string name, const Box& box, std::string_view hint,
                          int characterLimit);

/// A page's heading, "Text", on a ribbon 72 high.
Image& AddRibbon(Host parent, std::string name, const Box& box, std::string_view text);

}  // namespace Korvane::Vardelle::Kit
