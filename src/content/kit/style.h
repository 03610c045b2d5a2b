#pragma once

#include <string>
#include <string_view>

#include "engine/render/text/text_block.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle::Kit {

namespace Palette {
// Letters on sand.
inline constexpr Color kBrown = Color::Hex(0x7a4217);
inline constexpr Color kSoftBrown = Color::Hex(0xa8733a);
// Letters on water.
inline constexpr Color kFoam = Color::Hex(0xc9f3ff);
inline constexpr Color kGold = Color::Hex(0xffdf4a);
/// Rays over deep water, where thin gold would turn olive.
inline constexpr Color kSeaLight = Color::Hex(0x3fb8ff);
// Outlines.
inline constexpr Color kNavy = Color::Hex(0x0f2a6e);
inline constexpr Color kWine = Color::Hex(0x8f2140);
/// Dims what lies behind a dialog.
inline constexpr Color kBackdrop = kBlack.WithAlpha(0.75f);
}  // namespace Palette

/// The colours that buttons come in. Green is for a panel's main action, and gold for rewards.
enum class Hue { Green, Coral, Blue, Gold, Grey };

/// The path of a sprite that comes in hues: "UI/button_" and green give "UI/button_green".
std::string InHue(std::string_view pathStart, Hue hue);

/// How a label looks. It is centred, and shrinks as far as half its size to fit its box.
struct Lettering {
    TextStyle style;
    Color color;

    Lettering Left() const;
    Lettering Right() const;
    /// Breaks into lines before it shrinks.
    Lettering Wrapped() const;
};

/// Plain letters, for sand and cards.
Lettering Ink(float size, Color color = Palette::kBrown);
/// Letters with an outline and a lip, which read on anything.
Lettering Outlined(float size, Color outline = Palette::kNavy, Color color = kWhite);
/// The letters for a button or plate of that hue.
Lettering OnHue(float size, Hue hue);

}  // namespace Korvane::Vardelle::Kit
