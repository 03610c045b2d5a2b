/*
 * Names the sprite and texture assets by path, as whole paths, folders closed by a slash, and
 * stems to be completed. It shares the namespace Configure with the effect, prefab and sound
 * paths, so a new name must not repeat one of theirs.
 */
#pragma once

#include <string_view>

/// Asset paths of the sprites and textures.
namespace Korvane::Vardelle::Configure {

// Differs from Chocolate1 below by letter case alone; they are two constants with different paths.
inline constexpr std::string_view chocolate1 = "Sprites/chocolate1";
inline constexpr std::string_view basketFrame = "Sprites/basket_frame";
// Also the beginning of basketFrame's path, but that one goes on with "_frame" and is no numbered
// member.
inline constexpr std::string_view factoryPrefix = "Sprites/basket";
inline constexpr std::string_view SpriteCookiePrefix = "Sprites/f";
inline constexpr std::string_view HardStone = "Sprites/hardstone";

inline constexpr std::string_view SpritePath = "Textures/symbol/";
inline constexpr std::string_view StoneSpritePrefix = "Textures/symbol/stone";
// The 1 is the first digit of a two-digit number: joining 2 gives "f12", the asset name that the
// prefab Cat1 also has. Joining the whole 12 would give "f112".
inline constexpr std::string_view CatSpritePrefix = "Textures/symbol/f1";
inline constexpr std::string_view TargetBombSprite = "Textures/symbol/target_bomb";
inline constexpr std::string_view Coconut1Sprite = "Textures/symbol/move_stone1";
inline constexpr std::string_view Oil1Sprite = "Textures/symbol/oil1";
inline constexpr std::string_view Chocolate2 = "Textures/symbol/chocolate2";
inline constexpr std::string_view SpriteSame = "Textures/symbol/same";
// The column, row and bomb stems take the number directly: 0 gives "col0", "row0" and "bomb0".
inline constexpr std::string_view CookieColumnBreakerPrefix = "Textures/symbol/col";
inline constexpr std::string_view CookieRowBreakerPrefix = "Textures/symbol/row";
inline constexpr std::string_view CookieBombBreakerPrefix = "Textures/symbol/bomb";
inline constexpr std::string_view timebombNumberPrefix = "Textures/symbol/num";
// Joining 2 gives the same text as Chocolate2 above.
inline constexpr std::string_view chocolatePrefix = "Textures/symbol/chocolate";
inline constexpr std::string_view CakeLeftBottom = "Textures/symbol/cake_left_bottom";
inline constexpr std::string_view CakeLeftTop = "Textures/symbol/cake_left_top";
inline constexpr std::string_view CakeRightBottom = "Textures/symbol/cake_right_bottom";
inline constexpr std::string_view CakeRightTop = "Textures/symbol/cake_right_top";
inline constexpr std::string_view MovableOil = "Textures/symbol/moveoil";
inline constexpr std::string_view Footcloth = "Textures/symbol/footcloth";

inline constexpr std::string_view Chocolate1 = "Textures/sumbol/chocolate1";

inline constexpr std::string_view MapRoadAngle = "Textures/map/map_road_angle";
inline constexpr std::string_view MapRoadBar = "Textures/map/map_road_bar";
inline constexpr std::string_view map_exit = "Textures/map/map_exit";

inline constexpr std::string_view WordPath = "Textures/word/";
inline constexpr std::string_view WordMissionComplete = "Textures/word/word_complete";
inline constexpr std::string_view WordReadyGo = "Textures/word/word_readygo";
// WordNoMatches below has the same path, so a new picture here shows up under both names.
inline constexpr std::string_view WordNoMoreMatches = "Textures/word/word_no_more_matches";
inline constexpr std::string_view WordNoMoreMove = "Textures/word/word_no_more_move";
inline constexpr std::string_view WordNoMoreTime = "Textures/word/word_no_more_time";
inline constexpr std::string_view WordNoMatches = "Textures/word/word_no_more_matches";
inline constexpr std::string_view WordNoMatchesShuffling = "Textures/word/word_shuffing";

}  // namespace Korvane::Vardelle::Configure
