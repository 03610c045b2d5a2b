/*
 * Gives the sheet numbers names usable in constant expressions, such as case labels.
 */
#pragma once

/// The numbers by which the configuration sheets know kinds and layers.
namespace Korvane::Vardelle::IDs {

inline constexpr int Cookie1 = 0;
inline constexpr int Cookie2 = 1;
inline constexpr int Cookie3 = 2;
inline constexpr int Cookie4 = 3;
// The numbering skips 4, so the number in a name does not yield the id by subtracting one, as it
// does up to Cookie4.
inline constexpr int Cookie5 = 5;
inline constexpr int CookieRainbow = 8;
inline constexpr int Cat1 = 12;
inline constexpr int Cat2 = 13;
inline constexpr int Stone1Layer = 901;
inline constexpr int Stone2Layer = 902;
inline constexpr int Stone3Layer = 903;
inline constexpr int Stone4Layer = 904;
inline constexpr int Stone5Layer = 905;
inline constexpr int Covering = 1000;
inline constexpr int Jelly1 = 1001;
inline constexpr int Jelly2 = 1002;
inline constexpr int Coconut1Layer = 1101;
inline constexpr int Coconut2Layer = 1102;

}  // namespace Korvane::Vardelle::IDs
