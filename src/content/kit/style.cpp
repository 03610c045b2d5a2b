/*
 * Supplies the lettering and the hue names that the widgets use. The styles build on each other:
 * OnHue looks up an outline and calls Outlined, which adds an outline and a shadow to what Ink
 * returns, so the shrinking limit set in Ink holds for all three.
 */
#include "content/kit/style.h"

#include <array>

namespace Korvane::Vardelle::Kit {
namespace {

constexpr float kSmallestShare = 0.5f;
// In ems.
constexpr float kOutlineWidth = 0.09f;
constexpr float kLipDepth = 0.05f;
/// In pixels; a thinner outline no longer sets small letters off.
constexpr float kThinnestOutline = 1.8f;

struct HueLook {
    std::string_view name;
    Color outline;
};

const HueLook& LookOf(Hue hue) {
    // The hue's number is the index, so the rows must keep the order of the enum. A hue without a
    // row makes `at` throw.
    static constexpr std::array<HueLook, 5> kLooks{{
        {"green", Color::Hex(0x17672a)},
        {"coral", Palette::kWine},
        {"blue", Color::Hex(0x0f3a8a)},
        {"gold", Color::Hex(0x96500a)},
        {"grey", Color::Hex(0x525c72)},
    }};
    return kLooks.at(static_cast<std::size_t>(hue));
}

}  // namespace

std::string InHue(std::string_view pathStart, Hue hue) {
    return std::string{pathStart}.append(LookOf(hue).name);
}

// Like its two siblings it changes a copy, so calls can be chained and a shared Lettering stays as
// it was.
Lettering Lettering::Left() const {
    Lettering result = *this;
    result.style.horizontal = HAlign::Left;
    return result;
}

Lettering Lettering::Right() const {
    Lettering result = *this;
    result.style.horizontal = HAlign::Right;
    return result;
}

Lettering Lettering::Wrapped() const {
    Lettering result = *this;
    result.style.wrap = true;
    return result;
}

Lettering Ink(float size, Color color) {
    return {{.size = size, .minSize = size * kSmallestShare}, color};
}

Lettering Outlined(float size, Color outline, Color color) {
    Lettering result = Ink(size, color);
    // The minimum takes over below a size of 20: at 16 the share would be 1.44, so 1.8 is used,
    // while 34 gives 3.06.
    result.style.outlineWidth = std::max(size * kOutlineWidth, kThinnestOutline);
    result.style.outlineColor = outline;
    result.style.shadowDrop = size * kLipDepth;
    return result;
}

Lettering OnHue(float size, Hue hue) {
    return Outlined(size, LookOf(hue).outline);
}

}  // namespace Korvane::Vardelle::Kit
