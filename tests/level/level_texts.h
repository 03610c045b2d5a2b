/*
 * Builds level texts for the loader tests and reads them back as LevelData. PlainLevel puts a
 * test's snippets ahead of its own defaults, EverySection gives a fixed text with a hidden layer,
 * and both end as a LevelText that Read hands to ReadLevel with a seeded random source. Several
 * tests expect exact indices and amounts that follow from the characters of EverySection, so an
 * edit there has to be carried over to them.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "level/loader/read_level.h"
#include "level/spawn/screen_config_converter.h"
#include "level/text/config_reader.h"

namespace Korvane::Vardelle::level_texts {

// A section ends with the same tag that opens it, so one key serves both ends. The content may
// itself hold sections, which is how the nested texts are built.
inline std::string Section(std::string_view key, std::string_view content) {
    return ConfigReader::Tag(key) + std::string{content} + ConfigReader::Tag(key) + "\n";
}

/// A full board of three rows and four columns of random pieces. The first section of a name is the one
/// that is read, so whatever a test states replaces the plain level's own.
struct PlainLevel {
    // screen, config and target go inside the section of that name, whereas other is added after
    // the target section and so must bring complete sections.
    std::string screen{};
    std::string config{};
    std::string target{};
    std::string other{};
    std::string hiddenScreen{};

    LevelText Text() const {
        const std::string text =
            Section("config", config + Section("row_count", "3") + Section("column_count", "4") +
                                  Section("color_count", "3") + Section("moves_total", "20")) +
            Section("screen", screen + Section("map", "1111\n1111\n1111") +
                                  Section("symbol", "*,*,*,*\n*,*,*,*\n*,*,*,*")) +
            Section("target", target + Section("target_score_star3", "5000")) + other;
        // The hidden text gets a screen section even when hiddenScreen is empty.
        return {ConfigReader::WithLevelLineEnds(text),
                ConfigReader::WithLevelLineEnds(Section("screen", hiddenScreen))};
    }
};

/// Reads the texts as level 7.
inline LevelData Read(const LevelText& source, unsigned seed = 1) {
    // The default seed makes repeated reads draw alike. Two weight keys are offered below; the
    // color_weight that EverySection also states does not reach ratioDict.
    engine::Random random{seed};
    const std::string radioKeys[] = {"radio_egg_0", "radio_fruit_12"};
    return ReadLevel(7, source, {random, ScreenConfigConverter{random}, radioKeys});
}

// Allows Read({.screen = ...}), since those field names select this overload.
inline LevelData Read(const PlainLevel& level, unsigned seed = 1) {
    return Read(level.Text(), seed);
}

/// A level of five by five that uses every section.
inline LevelText EverySection() {
    // Cells written as pairs count rows from the bottom, while grids have their top line first. On
    // five rows, 4,1 becomes row 5 - 1 - 4 = 0, column 1, index 1. Portals name the destination
    // before the source: 4 3 0 4 leads from {4, 4} to {0, 3}. Uneven spacing, trailing commas and
    // short grids are input the reader has to accept.
    constexpr std::string_view kText = R"(
[config]
[row_count]5[row_count] [column_count] 5 [column_count] [color_count]4[color_count]
[moves_total]25[moves_total] [time_total]90[time_total]
[config]
[screen]
[map]
0,1,1,1,1,
11111
11111
11111
11111
[map]
[new]4,1 4,2
3,0[new]
[symbol]
A,0,1,2,x
*,3,*,*,N
B,I,K,*,*
*,*,*,*,Z
G,*,M,*,*
[symbol]
[move_static_stone]
00000
00000
00000
00000
00003
[move_static_stone]
[tool]
0,1,6,0,0
0,11,5
[tool]
[road]3,1,3,2,3,3[road]
[jelly]
12100
01000
00000
00000
00000
[jelly]
[oil]
002
000
000
000
000
[oil]
[lock]
11000
00010
20000
00000
00000
[lock]
[from]
4 3 0 4
.
[from]
[exit]0,4[exit]
[bar]
// between the two breakers
4,1 4,2
[bar]
[timer]
0,0,0,15,0
9,0,0,0,0,
[timer]
[factory_symbol]
zzzzz
zzz2z
[factory_symbol]
[hardstone]
00000
00000
00040
[hardstone]
[firefly]
00000
00000
00003
[firefly]
[moveoil]
00002
[moveoil]
[footcloth]
00000
11000
[footcloth]
[jelly_bear]
0A000
[jelly_bear]
[new_cell_data]
4,1,1,REPEAT(2:J),8
[new_cell_data]
[new_cell_data_step_5]4,1,Y[new_cell_data_step_5]
[new_cell_data_step_15]4,2,8315[new_cell_data_step_15]
[new_cell_data_step_25]4,2,T4[new_cell_data_step_25]
[new_cell_data_step_30]4,2,5[new_cell_data_step_30]
[covering]3,0,2,1,4,12[covering]
[screen]
[target]
[target_score_star3]25000[target_score_star3]
[target_same]1[target_same] [target_line]2[target_line] [target_bomb]3[target_bomb]
[target_firefly]4[target_firefly] [target_chocolate]5[target_chocolate] [target_lock]6[target_lock]
[target_s13]7[target_s13] [target_s12]8[target_s12] [target_s3]15[target_s3] [target_s0]-5[target_s0]
[target_stone_0]9[target_stone_0] [target_oil]9[target_oil] [target_movestone]9[target_movestone]
[target_move_static_stone]9[target_move_static_stone]
[target_move_static_stone_auto] [target_lock_auto] [-target_oil_auto] [target_hardstone1_auto]
[target_movestone_auto] [target_stone_0_auto] [target_firefly_auto]
[target]
[help]
[help_png_begin]swap.png[help_png_begin]
[help_screen]
01100
[help_screen]
[help_points]4,1
4,2[help_points]
[helping_magic_gaming] hammer [helping_magic_gaming]
[helping_magic_gaming_points]
2,0
[helping_magic_gaming_points]
[help]
[radio][radio_fruit_12] 10 [radio_fruit_12][radio_egg_0]25[radio_egg_0][color_weight]1:2[color_weight][radio]
[magic_charge_need]300[magic_charge_need]
[magic_select]beforesame,beforelineline[magic_select]
)";
    // The symbol grid has three lines for five rows, and the stone grid nine, four more than the
    // board. Its 2 lands on index 1.
    constexpr std::string_view kHidden = R"(
[screen]
[symbol]
A,Z,Z,Z,Z
Z,Z,Z,Z,M
I,3,H,Z,Z
[symbol]
[tool]
0,0,0,0,0
0,0,0,0,0
0,2,0,0,0
[tool]
[move_static_stone]
02
0
0
0
0
0
0
0
0
[move_static_stone]
[screen]
)";
    return {ConfigReader::WithLevelLineEnds(kText), ConfigReader::WithLevelLineEnds(kHidden)};
}

}  // namespace Korvane::Vardelle::level_texts
