/*
 * Names the prefab and skeleton assets by path, grouped by folder. Many belong to numbered
 * families, for which there is a stem to use with Numbered and often the spelled-out members too;
 * the two forms must be kept in step by hand. Some families count from 0 and others from 1, so the
 * number in a constant's name is not always the one in its path. Names such as Cookie1, Cat1 and
 * Jelly1 also exist as integers in IDs, so code that uses both namespaces has to qualify them.
 */
#pragma once

#include <string_view>

/// Asset paths of the object templates and skeletons.
namespace Korvane::Vardelle::Configure {

inline constexpr std::string_view PrefabsPath = "Prefabs/";
inline constexpr std::string_view EmptyItem = "Prefabs/EmptyItem";
inline constexpr std::string_view effect_selecthint = "Prefabs/selectHint";
// This and AnimMagicBomb lie directly under "Prefabs/", while AnimMagicSame is under
// "Prefabs/Anim/", so AnimationPath does not lead to them.
inline constexpr std::string_view AnimMagicHammer = "Prefabs/Hammer";
inline constexpr std::string_view AnimMagicBomb = "Prefabs/Cross";

inline constexpr std::string_view UIPath = "Prefabs/UI/";
inline constexpr std::string_view UIRankItem = "Prefabs/UI/UIRankItemTemplate";
inline constexpr std::string_view UICanvasTransition = "Prefabs/UI/CanvasTransition";
inline constexpr std::string_view UICanvasLoading = "Prefabs/UI/CanvasLoading";

// A whole prefab path, not a folder, despite the name's ending. In this list the closing slash
// marks a folder, as in UIPath.
inline constexpr std::string_view NodePrefabPath = "Prefabs/PlayScene/Node";
inline constexpr std::string_view NodeBlurMaskPrefabPath = "Prefabs/PlayScene/NodeBlurMask";
inline constexpr std::string_view Mask = "Prefabs/PlayScene/Mask";
// The direction is coded in the last digit: 0 for the vertical bar and 1 for the horizontal one.
inline constexpr std::string_view verticalBar = "Prefabs/PlayScene/map_bar_d0";
inline constexpr std::string_view horizontalBar = "Prefabs/PlayScene/map_bar_d1";

// A folder, as its slash shows, although the name reads like a single bar. The three tile prefabs
// and the four side folders below lie in it.
inline constexpr std::string_view TileBar = "Prefabs/PlayScene/TileLayer/";
inline constexpr std::string_view NoneTilePrefabPath = "Prefabs/PlayScene/TileLayer/NoneTile";
inline constexpr std::string_view LightTilePrefabPath = "Prefabs/PlayScene/TileLayer/LightTile";
inline constexpr std::string_view DarkTilePrefabPath = "Prefabs/PlayScene/TileLayer/DarkTile";
// The four TileBoard constants are folders, so an asset name has to be added before anything can
// be loaded from them.
inline constexpr std::string_view TileBoardTop = "Prefabs/PlayScene/TileLayer/Top/";
inline constexpr std::string_view TileBoardBottom = "Prefabs/PlayScene/TileLayer/Bottom/";
inline constexpr std::string_view TileBoardRight = "Prefabs/PlayScene/TileLayer/Right/";
// Begins with a small letter, unlike the other three sides, so a folder name made from the side's
// capitalised name would not equal this text.
inline constexpr std::string_view TileBoardLeft = "Prefabs/PlayScene/TileLayer/left/";

// The family counts from 0: Numbered with 0 gives "f0", the path of Cookie1, and with 5 gives
// "f5", the path of Cookie6.
inline constexpr std::string_view cookiePrefix = "Prefabs/Cookies/f";
inline constexpr std::string_view Cookie1 = "Prefabs/Cookies/f0";
inline constexpr std::string_view Cookie2 = "Prefabs/Cookies/f1";
inline constexpr std::string_view Cookie3 = "Prefabs/Cookies/f2";
inline constexpr std::string_view Cookie4 = "Prefabs/Cookies/f3";
// IDs::Cookie5 is 5, not 4, so joining that id to cookiePrefix gives the path of Cookie6 instead
// of this one.
inline constexpr std::string_view Cookie5 = "Prefabs/Cookies/f4";
inline constexpr std::string_view Cookie6 = "Prefabs/Cookies/f5";
// The same text as cookiePrefix. SpriteCookiePrefix, with the words swapped, is another constant
// and points into "Sprites/".
inline constexpr std::string_view CookieSpritePrefix = "Prefabs/Cookies/f";
// The breaker families below also count from 0, so the number in the name is one above that in the
// path: cookie3ColumnBreaker is "col2".
inline constexpr std::string_view cookie1ColumnBreaker = "Prefabs/Cookies/col0";
inline constexpr std::string_view cookie2ColumnBreaker = "Prefabs/Cookies/col1";
inline constexpr std::string_view cookie3ColumnBreaker = "Prefabs/Cookies/col2";
inline constexpr std::string_view cookie4ColumnBreaker = "Prefabs/Cookies/col3";
inline constexpr std::string_view cookie5ColumnBreaker = "Prefabs/Cookies/col4";
inline constexpr std::string_view cookie6ColumnBreaker = "Prefabs/Cookies/col5";
inline constexpr std::string_view cookie1RowBreaker = "Prefabs/Cookies/row0";
inline constexpr std::string_view cookie2RowBreaker = "Prefabs/Cookies/row1";
inline constexpr std::string_view cookie3RowBreaker = "Prefabs/Cookies/row2";
inline constexpr std::string_view cookie4RowBreaker = "Prefabs/Cookies/row3";
inline constexpr std::string_view cookie5RowBreaker = "Prefabs/Cookies/row4";
inline constexpr std::string_view cookie6RowBreaker = "Prefabs/Cookies/row5";
// The first of the bomb family has a capital C in its name, while the other five begin with a
// small one.
inline constexpr std::string_view Cookie1BombBreaker = "Prefabs/Cookies/bomb0";
inline constexpr std::string_view cookie2BombBreaker = "Prefabs/Cookies/bomb1";
inline constexpr std::string_view cookie3BombBreaker = "Prefabs/Cookies/bomb2";
inline constexpr std::string_view cookie4BombBreaker = "Prefabs/Cookies/bomb3";
inline constexpr std::string_view cookie5BombBreaker = "Prefabs/Cookies/bomb4";
inline constexpr std::string_view cookie6BombBreaker = "Prefabs/Cookies/bomb5";
// Has no number in its path, so it cannot be reached by joining IDs::CookieRainbow to
// cookiePrefix, which would give "f8".
inline constexpr std::string_view rainbow = "Prefabs/Cookies/same";

inline constexpr std::string_view SymbolCake = "Prefabs/Items/Cake";
inline constexpr std::string_view SymbolFiveLayerBomb = "Prefabs/Items/FiveLayerBomb";
// A stem for a number; the target sprite below begins with the same text but is a whole path.
inline constexpr std::string_view MoveStaticStonePrefabPrefix = "Prefabs/Items/move_static_stone";
inline constexpr std::string_view TargetSpriteMoveStaticStone =
    "Prefabs/Items/move_static_stone_target_sprite";
inline constexpr std::string_view TargetSpriteHardStone = "Prefabs/Items/hard_stone_target_sprite";
// The stones count from 1, so here name and path carry the same number. The layer ids sit 900
// higher: IDs::Stone3Layer is 903 and belongs with 3 in the name.
inline constexpr std::string_view Stone1 = "Prefabs/Items/stone1";
inline constexpr std::string_view Stone2 = "Prefabs/Items/stone2";
inline constexpr std::string_view Stone3 = "Prefabs/Items/stone3";
inline constexpr std::string_view Stone4 = "Prefabs/Items/stone4";
inline constexpr std::string_view Stone5 = "Prefabs/Items/stone5";
inline constexpr std::string_view StoneOil = "Prefabs/Items/stone_oil";
// The path carries the id itself, since IDs::Cat1 is 12. Joining it to cookiePrefix would give
// "Prefabs/Cookies/f12", which is another folder.
inline constexpr std::string_view Cat1 = "Prefabs/Items/f12";
inline constexpr std::string_view Cat2 = "Prefabs/Items/f13";
// The Coconut names stand for assets called "move_stone", and the numbers agree up to 5; Coconut6
// has the path of Coconut5.
inline constexpr std::string_view Coconut1 = "Prefabs/Items/move_stone1";
inline constexpr std::string_view Coconut2 = "Prefabs/Items/move_stone2";
inline constexpr std::string_view Coconut3 = "Prefabs/Items/move_stone3";
inline constexpr std::string_view Coconut4 = "Prefabs/Items/move_stone4";
inline constexpr std::string_view Coconut5 = "Prefabs/Items/move_stone5";
inline constexpr std::string_view Coconut6 = "Prefabs/Items/move_stone5";
inline constexpr std::string_view Lock1 = "Prefabs/Items/lock1";
inline constexpr std::string_view Lock2 = "Prefabs/Items/lock2";
// The asset name has a capital O, while the sprite's path ends in "oil1", so the two cannot share
// one spelled name.
inline constexpr std::string_view Oil1 = "Prefabs/Items/Oil1";
inline constexpr std::string_view Oil2 = "Prefabs/Items/Oil2";
inline constexpr std::string_view MovableOilPrefabPrefix = "Prefabs/Items/moveoil";
// The prefabs listed start at 3 and have an underscore before the number, which the sprite stem
// chocolatePrefix lacks.
inline constexpr std::string_view Chocolate3 = "Prefabs/Items/chocolate_3";
inline constexpr std::string_view Chocolate4 = "Prefabs/Items/chocolate_4";
inline constexpr std::string_view Chocolate5 = "Prefabs/Items/chocolate_5";
inline constexpr std::string_view Chocolate6 = "Prefabs/Items/chocolate_6";
inline constexpr std::string_view monster = "Prefabs/Items/CW_mmc";
inline constexpr std::string_view AnimMonster = "Prefabs/Items/monsterItem";
// The butterfly names stand for assets called "fish", counted from 0: Numbered with 0 gives the
// path of butterfly1. ButterflySpritePrefix repeats the text.
inline constexpr std::string_view butterflyPrefix = "Prefabs/Items/fish";
inline constexpr std::string_view ButterflySpritePrefix = "Prefabs/Items/fish";
inline constexpr std::string_view butterfly1 = "Prefabs/Items/fish0";
inline constexpr std::string_view butterfly2 = "Prefabs/Items/fish1";
inline constexpr std::string_view butterfly3 = "Prefabs/Items/fish2";
inline constexpr std::string_view butterfly4 = "Prefabs/Items/fish3";
inline constexpr std::string_view butterfly5 = "Prefabs/Items/fish4";
inline constexpr std::string_view butterfly6 = "Prefabs/Items/fish5";
// Counts from 0 as well, so 5 gives "egg5", the path of egg6.
inline constexpr std::string_view eggPrefix = "Prefabs/Items/egg";
inline constexpr std::string_view egg1 = "Prefabs/Items/egg0";
inline constexpr std::string_view egg2 = "Prefabs/Items/egg1";
inline constexpr std::string_view egg3 = "Prefabs/Items/egg2";
inline constexpr std::string_view egg4 = "Prefabs/Items/egg3";
inline constexpr std::string_view egg5 = "Prefabs/Items/egg4";
inline constexpr std::string_view egg6 = "Prefabs/Items/egg5";
inline constexpr std::string_view timebombPrefix = "Prefabs/Items/timer_bomb";
// FireflyPrefab has the same path, so a change to this prefab reaches both names. Their boxes, in
// contrast, are separate assets.
inline constexpr std::string_view FishPrefab = "Prefabs/Items/target_fish";
inline constexpr std::string_view FireflyPrefab = "Prefabs/Items/target_fish";
inline constexpr std::string_view FireflyBoxPrefab = "Prefabs/Items/symbol_firfly_box";
inline constexpr std::string_view FishboxPrefab = "Prefabs/Items/symbol_fish_box";
inline constexpr std::string_view FootclothPrefab = "Prefabs/Items/footcloth";

// Numbered from 1, while the ids are 1001 and 1002; an id has to lose its 1000 before it fits this
// family.
inline constexpr std::string_view Jelly1 = "Prefabs/JellyBear/jelly1";
inline constexpr std::string_view Jelly2 = "Prefabs/JellyBear/jelly2";
inline constexpr std::string_view JellyBear = "Prefabs/JellyBear/jellybear";

inline constexpr std::string_view TargetPath = "Prefabs/Target/";
inline constexpr std::string_view TargetBombPrefab = "Prefabs/Target/target_bomb";
inline constexpr std::string_view TargetLinePrefab = "Prefabs/Target/target_Line";
inline constexpr std::string_view TargetSamePrefab = "Prefabs/Target/target_same";

inline constexpr std::string_view ChargeMagic = "Prefabs/FlyObjectInGame/ChargeMagic";

inline constexpr std::string_view AnimationPath = "Prefabs/Anim/";
// The closing "_0" is part of a whole path; a further number would be added after it, not put in
// its place.
inline constexpr std::string_view FireflyAnim = "Prefabs/Anim/target_firefly_0";
inline constexpr std::string_view MovieAnim = "Prefabs/Anim/movieAnim";
inline constexpr std::string_view FlyingCoin = "Prefabs/Anim/effect_coin_6";
inline constexpr std::string_view FlyingLife = "Prefabs/Anim/FlyingLife";
inline constexpr std::string_view AnimFreeCoin = "Prefabs/Anim/AnimFreeCoin";
inline constexpr std::string_view AnimMagicSame = "Prefabs/Anim/magicSame";

inline constexpr std::string_view SpineAnimPath = "Prefabs/SpineAnim/";
inline constexpr std::string_view SpineLoading = "Prefabs/SpineAnim/spine_loading";
// Ends in the same asset name as JellyBear but lies in another folder, so the folder decides which
// is loaded.
inline constexpr std::string_view SpineJellyBear = "Prefabs/SpineAnim/jellybear";
inline constexpr std::string_view SpineImageGroup = "Prefabs/SpineAnim/SpineImageGroup";
inline constexpr std::string_view SpineLiHe = "Prefabs/SpineAnim/Lihe";

// The two paths with "Bytes/" lie one folder deeper than SpineAnimPath, so joining that folder and
// the last name alone would not give them.
inline constexpr std::string_view SpineSymbol = "Prefabs/SpineAnim/Bytes/spine_symbol";
inline constexpr std::string_view SpineJellyfish = "Prefabs/SpineAnim/Bytes/spine_jellyfish";

}  // namespace Korvane::Vardelle::Configure
