#pragma once

#include <string>
#include <string_view>

#include "content/kit/elements.h"
#include "engine/ui/controls/button.h"

namespace Korvane::Vardelle::Kit {

/// A button that is drawn smaller than this still takes presses over this much.
inline constexpr float kSmallestTarget = 44;

// Every button squashes and clicks when pressed, and is grey while it is not interactable. Its object has
// an `Animator`, to which a panel may add states. Its letters and signs take their size from its height.

/// Makes a button of an object that is already there. Its face is the object's own image; if it has none,
/// it gets a clear one. A `ButtonTransition` moves it.
Button& MakeButton(Host object);
/// The same with an `EXButton` in place of that, for the panels that ask for one.
Button& MakeExButton(Host object);

/// Any picture as a button: a card, a chest. With no path it is clear, for children to give it a look.
Button& AddButton(Host parent, std::string name, const Box& box, std::string_view spritePath = {});

/// A caption, "Text". With an icon's path, "Icon" stands to the left of it.
Button& AddTextButton(Host parent, std::string name, const Box& box, std::string_view caption,
                      Hue hue = Hue::Green, std::string_view iconPath = {});

/// A caption, "Text", which may be empty, and then a coin and the price, "Price/Text".
Button& AddPriceButton(Host parent, std::string name, const Box& box, std::string_view caption, int price,
                       Hue hue = Hue::Green);

/// A sign, "Icon", such as "UI/glyph_home", on a round button or on one with corners.
Button& AddRoundButton(Host parent, std::string name, const Box& box, std::string_view iconPath,
                       Hue hue = Hue::Blue);
Button& AddSquareButton(Host parent, std::string name, const Box& box, std::string_view iconPath,
                        Hue hue = Hue::Blue);

/// An `EXButton` that flips between its on and off faces. `subject` is "music" or "sound".
Button& AddSwitchButton(Host parent, std::string name, const Box& box, std::string_view subject);

}  // namespace Korvane::Vardelle::Kit
