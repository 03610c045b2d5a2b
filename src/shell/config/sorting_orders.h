/*
 * Fixed draw-order numbers, one group for the layers of the board and one for panels. Several
 * names share a value: 10 occurs in both groups, and 40 and 50 each stand for two panels, so these
 * numbers alone don't rank such pairs.
 */
#pragma once

namespace Korvane::Vardelle::SortingOrders {

// Layers of the board.
inline constexpr int S_Oil = 10;
inline constexpr int S_Lock = 11;
inline constexpr int S_Footcloth = 1;
inline constexpr int S_Moveoil = 9;
inline constexpr int S_Cake = 5;

// Panels.
inline constexpr int UI_Top = 10;
inline constexpr int UI_NewbieHelp = 30;
inline constexpr int UI_Store_InLevelSelect = 40;
inline constexpr int UI_Rank = 40;
inline constexpr int UI_TopLevelSelect = 50;
inline constexpr int UI_BottomLevelSelect = 50;
inline constexpr int UI_GiftOpen = 68;
inline constexpr int UI_BuyGameBeforeItem = 70;
inline constexpr int UI_BuyLife = 75;
inline constexpr int UI_Store_InLevelPlay = 80;
inline constexpr int UI_VideoReward = 90;

}  // namespace Korvane::Vardelle::SortingOrders
