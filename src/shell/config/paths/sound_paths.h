/*
 * Names the music and sound assets by path, which lie together under "Sound/". Most constants are
 * whole paths ready to load; the two with Prefix in their names are stems to be completed, for
 * example by Numbered. The star sounds are also gathered in an array, so that they can be picked
 * by index. As the names and the assets do not always use the same words, the path has to be read
 * from the value.
 */
#pragma once

#include <array>
#include <string_view>

/// Asset paths of the music and sound effects.
namespace Korvane::Vardelle::Configure {

inline constexpr std::string_view SoundPath = "Sound/";
inline constexpr std::string_view BGMMenu = "Sound/music_menu";
// A whole path without a number. Numbered tracks come from BGMPrefixGame, whose underscore
// matters: 2 gives "music_gaming_2", while joined to this constant it would give "music_gaming2".
inline constexpr std::string_view BGMGame = "Sound/music_gaming";
inline constexpr std::string_view BGMPrefixGame = "Sound/music_gaming_";
inline constexpr std::string_view SoundButtonClick = "Sound/sound_button_clicked";
inline constexpr std::string_view SoundRoad = "Sound/sound_road";
inline constexpr std::string_view SoundCreate = "Sound/sound_create";
// From here to SoundIncredible the assets begin with "word_", where most others have "sound_"; the
// constants' names do not show the difference.
inline constexpr std::string_view SoundAmazing = "Sound/word_amazing";
inline constexpr std::string_view Sound_Good = "Sound/word_good";
inline constexpr std::string_view Sound_VeryGood = "Sound/word_verygood";
inline constexpr std::string_view Sound_Well = "Sound/word_well";
inline constexpr std::string_view Sound_Cool = "Sound/word_cool";
inline constexpr std::string_view Sound_Wonderful = "Sound/word_wonderful";
inline constexpr std::string_view Sound_Shuffling = "Sound/word_shuffling";
inline constexpr std::string_view SoundExcited = "Sound/word_exciting";
inline constexpr std::string_view SoundMissionCompleted = "Sound/word_missioncompleted";
inline constexpr std::string_view SoundIncredible = "Sound/word_incredible";
inline constexpr std::string_view SoundReadyGo = "Sound/sound_readygo";
inline constexpr std::string_view SoundDialogOut = "Sound/sound_dialog_out";
inline constexpr std::string_view SoundSwitch = "Sound/sound_switch";
inline constexpr std::string_view SoundNoSwap = "Sound/sound_no_swap";
inline constexpr std::string_view SoundCollect = "Sound/sound_collect";
inline constexpr std::string_view Sound_ClearBear = "Sound/sound_clear_bear";
inline constexpr std::string_view Sound_ClearCollectable = "Sound/sound_clear_collectable";
inline constexpr std::string_view SoundBuyMagic = "Sound/sound_buy_magic";
inline constexpr std::string_view SoundClearChocolate = "Sound/sound_clear_chocolate";
// The 2 belongs to a whole path and names a second asset beside SoundClearChocolate; neither
// constant is a stem.
inline constexpr std::string_view SoundClearChocolate2 = "Sound/sound_clear_chocolate2";
inline constexpr std::string_view SoundClearEgg = "Sound/sound_clear_egg";
// The asset is called "fruit", not "cat", so a search for the constant's name does not find it.
inline constexpr std::string_view SoundClearCat = "Sound/sound_clear_fruit";
inline constexpr std::string_view SoundClearLock = "Sound/sound_clear_lock";
// Follows the prefabs and sprites, where Coconut likewise stands for "move_stone".
inline constexpr std::string_view SoundClearCoconut = "Sound/sound_clear_move_stone";
inline constexpr std::string_view SoundClearOil = "Sound/sound_clear_oil";
inline constexpr std::string_view SoundClearOil2 = "Sound/sound_clear_oil2";
inline constexpr std::string_view SoundClearStone = "Sound/sound_clear_stone";
// Takes the number with nothing between: 3 gives "sound_combo3".
inline constexpr std::string_view SoundComboPrefix = "Sound/sound_combo";
inline constexpr std::string_view SoundToolLine = "Sound/sound_tool_line";
inline constexpr std::string_view SoundToolSameSame = "Sound/sound_tool_samesame";
// Its path differs from that of Sound_TwoSame_Blast by the closing 1 alone, so the two are easily
// confused when a sound is replaced.
inline constexpr std::string_view SoundToolBomb = "Sound/sound_tool_bomb1";
inline constexpr std::string_view SoundToolBigBomb = "Sound/sound_tool_bomb_big";
inline constexpr std::string_view SoundToolBombLine = "Sound/sound_tool_bomb_line";
inline constexpr std::string_view Sound_TwoSame_Blast = "Sound/sound_tool_bomb";
// The two closing tunes have "music_" in their asset names, as the background music does, though
// their constants begin with Sound and not BGM.
inline constexpr std::string_view SoundFailed = "Sound/music_fail";
inline constexpr std::string_view SoundSuccess = "Sound/music_succ";
inline constexpr std::string_view SoundItemBirdfly = "Sound/sound_item_birdfly";
inline constexpr std::string_view SoundItemFirefly = "Sound/sound_item_firefly";
inline constexpr std::string_view SoundRainbowTrailFly = "Sound/sound_rainbow_fly";
inline constexpr std::string_view SoundMagicBombFly = "Sound/sound_magic_bomb_fly";
inline constexpr std::string_view SoundMagicHammer = "Sound/sound_magic_hammer";
inline constexpr std::string_view SoundMagicSame = "Sound/sound_magic_same";
// The "_2" ends a whole path and is not a place for a number.
inline constexpr std::string_view SoundToolSameBlast = "Sound/sound_tool_same_blast_2";
inline constexpr std::string_view sound_star_1 = "Sound/sound_star_1";
inline constexpr std::string_view sound_star_2 = "Sound/sound_star_2";
inline constexpr std::string_view sound_star_3 = "Sound/sound_star_3";
// The index is one below the star's number: the first star is at 0 and the third at 2, so an index
// of 3 is out of range. The element type and the size are deduced from the list, so another sound
// added to it makes the array longer, and a value of a different type would not compile. The order
// of the list is what ties an index to its star.
inline constexpr std::array kStarSounds{sound_star_1, sound_star_2, sound_star_3};
inline constexpr std::string_view sound_ui_giftopen_bubble_show = "Sound/sound_ui_giftopen_bubble_show";
inline constexpr std::string_view sound_ui_giftopen_bubble_hide = "Sound/sound_ui_giftopen_bubble_hide";
inline constexpr std::string_view sound_ui_win_gift_open = "Sound/sound_ui_win_gift_open";
inline constexpr std::string_view sound_ui_task_claim = "Sound/sound_ui_task_claim";
inline constexpr std::string_view sound_fx_firework = "Sound/sound_fx_firework";
inline constexpr std::string_view sound_item_fallfinish = "Sound/sound_item_fallfinish";
inline constexpr std::string_view sound_all_target_complete = "Sound/sound_all_target_complete";
inline constexpr std::string_view sound_bear_popup = "Sound/sound_bear_popup";
// The two charge sounds differ in form as well as meaning: "charge_fly" has an underscore after
// "charge" and "chargein" has none.
inline constexpr std::string_view sound_charge_fly = "Sound/sound_charge_fly";
inline constexpr std::string_view sound_chargein = "Sound/sound_chargein";
inline constexpr std::string_view sound_coin_add = "Sound/sound_coin_add";
inline constexpr std::string_view sound_combine_pre_flash = "Sound/sound_combine_pre_flash";
inline constexpr std::string_view sound_episode_unlock = "Sound/sound_episode_unlock";
inline constexpr std::string_view sound_level_button_change = "Sound/sound_level_button_change";
inline constexpr std::string_view sound_ui_button_popin = "Sound/sound_ui_button_popin";
inline constexpr std::string_view sound_ui_giftopen_fish_coming = "Sound/sound_ui_giftopen_fish_coming";

}  // namespace Korvane::Vardelle::Configure
