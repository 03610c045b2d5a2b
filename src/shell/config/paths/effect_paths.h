/*
 * Names the particle effect assets by path, grouped by root folder, so that callers do not spell
 * the text themselves. A value is either a whole path, a folder closed by a slash, or a stem that
 * still needs an ending; Numbered can add a numeric one. The views refer to string literals, so
 * they stay valid for the whole run and cost no allocation until a path is joined. The constant's
 * name often differs from the asset's, so the value is what has to match the asset.
 */
#pragma once

#include <string_view>

/// Asset paths of the particle effects.
namespace Korvane::Vardelle::Configure {

// The two zeros belong to the fixed text and Numbered does not pad: 1 gives
// "effect_move_stone001", but 10 gives "effect_move_stone0010".
inline constexpr std::string_view FX_Explosion_StonePrefix = "Effects/effect_move_stone00";
inline constexpr std::string_view Effect_RainbowLine = "Effects/effect_same_fly_v3";

// FXPath and EffectPath hold the same folder, yet are separate constants: moving the folder means
// changing both, and the full paths below as well, since those repeat the text instead of being
// built from it.
inline constexpr std::string_view FXPath = "Effects/Common/";
inline constexpr std::string_view EffectPath = "Effects/Common/";
inline constexpr std::string_view effect_jellyfish_target = "Effects/Common/effect_jellyfish_target";
inline constexpr std::string_view effect_yugang_xiaochu = "Effects/Common/effect_yugang_xiaochu";
// The underscore is part of the stem, so Numbered with 2 gives exactly the text of
// effect_LockBox_2. The four spelled-out paths below must stay in step with it.
inline constexpr std::string_view effect_LockBoxPrefix = "Effects/Common/effect_LockBox_";
inline constexpr std::string_view effect_LockBox_1 = "Effects/Common/effect_LockBox_1";
inline constexpr std::string_view effect_LockBox_2 = "Effects/Common/effect_LockBox_2";
inline constexpr std::string_view effect_LockBox_3 = "Effects/Common/effect_LockBox_3";
inline constexpr std::string_view effect_LockBox_4 = "Effects/Common/effect_LockBox_4";
// The closing 2 is part of the stem. A number joined on follows it directly: 1 gives
// "effect_chocolate21".
inline constexpr std::string_view FX_Explosion_ChocolatePrefix = "Effects/Common/effect_chocolate2";
// Here an underscore parts the fixed 2 from what follows: 1 gives "effect_lock2_1".
inline constexpr std::string_view FX_Explosion_LockPrefix = "Effects/Common/effect_lock2_";
// As with the chocolate stem, the digit is fixed text: joining 1 gives "effect_oil11".
inline constexpr std::string_view FX_Explosion_OilePrefix = "Effects/Common/effect_oil1";
inline constexpr std::string_view FX_Explosion_StoneOil = "Effects/Common/effect_xiaochu_stone_oil";
inline constexpr std::string_view FX_Explosion_MoveOilPrefix = "Effects/Common/effect_xiaochu_move_oil";
inline constexpr std::string_view effect_daoju_xiaochu = "Effects/Common/effect_daoju_xiaochu";
// The 9 in the name has no counterpart in the path, which is a different asset from the
// "effect_bomb_explode" of effect_magic_bomb.
inline constexpr std::string_view effect_bomb_explode9 = "Effects/Common/effect_bomb_explode_new_ld2";
inline constexpr std::string_view effect_symbol_box = "Effects/Common/effect_symbol_box";
// The value closes with an underscore, as the lock stems do, although the name carries no Prefix.
inline constexpr std::string_view effect_shuxiao1 = "Effects/Common/effect_hengshuxiao_ld3_";
inline constexpr std::string_view effect_mixcombine = "Effects/Common/effect_mixcombine";
inline constexpr std::string_view effect_szx_bomb = "Effects/Common/effect_szx_bomb";
inline constexpr std::string_view effect_coin_trail = "Effects/Common/effect_coin_trail";
inline constexpr std::string_view effect_bomb_daiji = "Effects/Common/effect_bomb_daiji";
// Shares its asset with effect_same_fly_end, so replacing that asset changes both uses, while
// editing one constant leaves the other as it was.
inline constexpr std::string_view effect_same_shouji_end = "Effects/Common/effect_same_end";
inline constexpr std::string_view effect_energy_full_recycle = "Effects/Common/effect_energy_full_recycle";
inline constexpr std::string_view effect_synthetise = "Effects/Common/effect_synthetise";
inline constexpr std::string_view effect_synthetise_L = "Effects/Common/effect_synthetise_L";
inline constexpr std::string_view effect_synthetise_T = "Effects/Common/effect_synthetise_T";
inline constexpr std::string_view effect_same_fly_end = "Effects/Common/effect_same_end";
inline constexpr std::string_view effect_collect = "Effects/Common/effect_collect";
inline constexpr std::string_view effect_magic_bomb = "Effects/Common/effect_bomb_explode";
inline constexpr std::string_view effect_shijianboom = "Effects/Common/effect_shijianboom";
// The pair is told apart in the path by "_xia" and "_shang", not by the 1 in the second name, so
// Numbered cannot derive one from the other.
inline constexpr std::string_view effect_chuansongmen = "Effects/Common/effect_WarpGate_xia";
inline constexpr std::string_view effect_chuansongmen1 = "Effects/Common/effect_WarpGate_shang";
inline constexpr std::string_view effect_score_middle = "Effects/Common/effect_score_middle";
inline constexpr std::string_view effect_egg_f = "Effects/Common/effect_egg_f";
inline constexpr std::string_view effect_xiaochu_hengshuxiao_top =
    "Effects/Common/effect_xiaochu_hengshuxiao_top";
inline constexpr std::string_view effect_xiaochu_same_tow1 = "Effects/Common/effect_xiaochu_same_tow1";
inline constexpr std::string_view effect_juneng_fly = "Effects/Common/effect_energy_fly";
// From here to effect_nomorematches the assets are named in capitalised words without "effect_",
// so the constant's name cannot be turned into the path by putting the folder before it.
inline constexpr std::string_view effect_amazing = "Effects/Common/Amazing";
inline constexpr std::string_view effect_missioncomplete = "Effects/Common/MissionCompleted";
inline constexpr std::string_view effect_bonustime = "Effects/Common/BonusTime";
inline constexpr std::string_view effect_exciting = "Effects/Common/Exciting";
inline constexpr std::string_view effect_incredible = "Effects/Common/Incredible";
inline constexpr std::string_view effect_nomoremove = "Effects/Common/NoMoreMove";
inline constexpr std::string_view effect_nomorematches = "Effects/Common/NoMoreMatchesSwitchShuffling";
inline constexpr std::string_view effect_box_bomb = "Effects/Common/effect_box_bomb";
inline constexpr std::string_view effect_box_1 = "Effects/Common/effect_box_1";
inline constexpr std::string_view effect_box_2 = "Effects/Common/effect_box_2";
inline constexpr std::string_view effect_box_end = "Effects/Common/effect_box_end";
inline constexpr std::string_view effect_box_end_bomb = "Effects/Common/effect_box_end_bomb";
// Written "lockbox" in lower case, unlike "effect_LockBox_", so it cannot be built from
// effect_LockBoxPrefix.
inline constexpr std::string_view effect_lockbox_end = "Effects/Common/effect_lockbox_end";

// The assets listed under this folder end in "_ld". That ending is part of the name and has to be
// kept when a path is put together from the folder.
inline constexpr std::string_view SDFXPath = "Effects/simplify/";
inline constexpr std::string_view effect_jellyfish_trail = "Effects/simplify/effect_jellyfish_trail_ld";
inline constexpr std::string_view effect_jellyfish_glow = "Effects/simplify/effect_jellyfish_glow_ld";
inline constexpr std::string_view effect_energy_trigger = "Effects/simplify/effect_energy_trigger_ld";
inline constexpr std::string_view effect_same_daiji = "Effects/simplify/effect_same_daiji_ld";
inline constexpr std::string_view effect_same_fashe = "Effects/simplify/effect_same_bomb_ld";
inline constexpr std::string_view effect_chuizi_daji = "Effects/simplify/effect_magic_Hammer_do_ld";
inline constexpr std::string_view effect_same_tow = "Effects/simplify/effect_same_03_ld";

// No full path is listed for this folder; a caller has to add the asset's name.
inline constexpr std::string_view HDFXPath = "Effects/hd/";

inline constexpr std::string_view VardelleEffectsPath = "EffectsVardelle/Common/";
// The number is already in the value, and the two jelly constants differ by it alone. Joining a
// further 1 would give "effect_jelly11".
inline constexpr std::string_view FX_Explosion_JellyPrefix_1 = "EffectsVardelle/Common/effect_jelly1";
inline constexpr std::string_view FX_Explosion_JellyPrefix_2 = "EffectsVardelle/Common/effect_jelly2";
inline constexpr std::string_view FX_Explosion_MoveStonePrefix = "EffectsVardelle/Common/effect_move_stone";
inline constexpr std::string_view effect_xiaochu = "EffectsVardelle/Common/effect_xiaochu";
// A different asset from Effect_RainbowLine, whose path lies directly under "Effects/" and ends in
// "_v3".
inline constexpr std::string_view effect_same_fly = "EffectsVardelle/Common/effect_same_fly";
inline constexpr std::string_view effect_same_shouji_normal = "EffectsVardelle/Common/effect_same_02";

// The paths from here on lie under "FX/", which has no folder constant of its own.
inline constexpr std::string_view FX_Explosion_HardStonePrefix = "FX/FXExplosionHardStone";
inline constexpr std::string_view FX_Explosion_CakePrefix = "FX/FXExplosionCake";
inline constexpr std::string_view FX_Sphere_02 = "FX/Sphere_02";
inline constexpr std::string_view FX_Star_Burst_03 = "FX/Star_Burst_03";
inline constexpr std::string_view CFX_Firework_Trails_Gravity = "FX/CFX_Firework_Trails_Gravity";
inline constexpr std::string_view CFX_Firework_Blue = "FX/CFX_Firework_Blue";

}  // namespace Korvane::Vardelle::Configure
