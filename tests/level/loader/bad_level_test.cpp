/*
 * Checks that ReadLevel either refuses a faulty text with an exact message or returns data the
 * board can be built from. Two tables put one fault at a time into a PlainLevel and compare the
 * message that Refusal returns. The last test damages good texts at random with Garble and passes
 * what is still accepted to ExpectBuildable. Messages are compared whole, so rewording one in the
 * reader means changing its row here.
 */
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "level/level_texts.h"

namespace Korvane::Vardelle {
namespace {

using namespace level_texts;

// Turns the outcome into a string, so a fault that goes unnoticed shows up as "accepted" in the
// comparison. An exception other than FormatError escapes and fails the test.
std::string Refusal(const LevelText& source) {
    try {
        Read(source);
    } catch (const FormatError& error) {
        return error.what();
    }
    return "accepted";
}

struct BadSection {
    std::string key;
    std::string content;
    std::string fault;
};

// The faulty section stands before the plain one, so an empty map hides the good map and counts as
// missing. On three rows and four columns, 3,0 and 0,4 are just outside the board.
TEST(BadLevel, AFaultyScreenSectionIsNamedWithItsFault) {
    // In a timebomb token the 8 is followed by one colour digit and then the counter: 8615 is
    // colour 6 with counter 15, and 810 is colour 1 with counter 0. Ranges that start at 1 apply
    // to marked cells, since a 0 in those grids leaves the cell unmarked. The colour limit is 5
    // even though the plain level has three colours.
    const BadSection cases[] = {
        {"map", "", "is missing"},
        {"map", "1121\n1111\n1111", "value 2 is outside 0 to 1"},
        {"map", "1,x,1,1,", "\"x\" is not a whole number"},
        {"symbol", "*,*,*,*\n*,*,*,*", "has 2 lines, 3 are needed"},
        {"symbol", "*,*,*,*\n*,*,*\n*,*,*,*", "line 2 has 3 fields, 4 are needed"},
        {"new", "2,0 21", "a cell is cut short: it needs a row and a column"},
        {"from", "2,0 0", "a cell is cut short: it needs a row and a column"},
        {"road", "0,0,0,4", "cell 0,4 is off the board"},
        {"road", "-1,0", "cell -1,0 is off the board"},
        {"bar", "2,0 3,0", "cell 3,0 is off the board"},
        {"exit", "0,9", "cell 0,9 is off the board"},
        {"move_static_stone", "6", "layer count 6 is outside 1 to 5"},
        {"jelly", "3", "layer count 3 is outside 0 to 2"},
        {"oil", "3", "layer count 3 is outside 0 to 2"},
        {"lock", "3", "layer count 3 is outside 0 to 2"},
        {"hardstone", "6", "layer count 6 is outside 1 to 5"},
        {"moveoil", "6", "layer count 6 is outside 1 to 5"},
        {"timer", "100,0", "counter 100 is outside 1 to 99"},
        {"factory_symbol", "6", "colour 6 is outside 0 to 5"},
        {"factory_symbol", "q", "\"q\" is not a digit"},
        {"covering", "1,2,3,4,5", "a line has 5 fields, 6 are needed"},
        {"covering", "0,0,1,1,6,5", "colour 6 is outside 0 to 5"},
        {"covering", "0,0,2000000000,1,0,5", "width 2000000000 is outside 1 to 20"},
        {"new_cell_data", "2,0,1\n2,0,2", "cell 2,0 has two lines"},
        {"new_cell_data", "2,0,8615", "timebomb colour 6 is outside 0 to 5"},
        {"new_cell_data", "2,0,810", "timebomb counter 0 is outside 1 to 99"},
        {"new_cell_data", "2,0,REPEAT(2000000000:1)", "a REPEAT is too long"},
        {"new_cell_data", "2,0,REPEAT(3:1", "a REPEAT is not of the form REPEAT(count:token)"},
        {"new_cell_data", "2,0,REPEAT(9:REPEAT(9:1))", "a REPEAT is not of the form REPEAT(count:token)"},
    };
    for (const auto& [key, content, fault] : cases) {
        EXPECT_EQ(Refusal(PlainLevel{.screen = Section(key, content)}.Text()),
                  "level 7: [screen] [" + key + "] " + fault);
    }
}

TEST(BadLevel, AFaultOutsideTheScreenIsNamedToo) {
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits, so it must be refused
    // instead. A tag with a minus counts as the key without a number and, standing first, hides
    // the default. A hidden symbol line needs the board's four fields, although the hidden grid
    // may have fewer lines than the board.
    const std::pair<PlainLevel, std::string> cases[] = {
        {{.config = Section("row_count", "0")}, "[config] [row_count] count 0 is outside 1 to 20"},
        {{.config = Section("column_count", "999999")},
         "[config] [column_count] count 999999 is outside 1 to 20"},
        {{.config = Section("color_count", "7")}, "[config] [color_count] count 7 is outside 1 to 6"},
        {{.config = "[-moves_total]"}, "[config] [moves_total] a number is missing"},
        {{.target = "[-target_score_star3]"}, "[target] [target_score_star3] a number is missing"},
        {{.target = Section("target_s1", "4294967297")},
         "[target] [target_s1] \"4294967297\" is not a whole number"},
        {{.other = Section("help", Section("help_points", "5,0"))},
         "[help] [help_points] cell 5,0 is off the board"},
        {{.other = Section("radio", Section("radio_egg_0", "1.5"))},
         "[radio] [radio_egg_0] \"1.5\" is not a whole number"},
        {{.hiddenScreen = Section("symbol", "Z,Z")},
         "hidden layer [screen] [symbol] line 1 has 2 fields, 4 are needed"},
    };
    for (const auto& [level, fault] : cases) EXPECT_EQ(Refusal(level.Text()), "level 7: " + fault);
}

// Makes one random edit in place. Repeated calls work on text that is already damaged, so the
// position is drawn from the current length.
void Garble(std::string& text, engine::Random& random) {
    constexpr std::string_view kScraps[] = {"0",       "1",         "2", "9",           "20",   ",", "-",
                                            " ",       "G",         "d", "\n",          "\r\n", ")", "[",
                                            "REPEAT(", "999999999", ":", "-2147483648", "\xff"};
    const auto pick = [&](std::size_t count) { return random.Range(0, static_cast<int>(count)); };
    // The added one admits the position just past the end, which all four edits below accept, and
    // keeps the range from being empty when an earlier edit has removed the whole text.
    const int position = pick(text.size() + 1);
    // Three of twenty outcomes cut off the rest, delete a stretch or copy one elsewhere. The other
    // seventeen put in a scrap, either between two characters or in place of one.
    switch (pick(20)) {
        case 0: text.resize(position); break;
        case 1: text.erase(position, pick(60)); break;
        // substr returns a copy, so the insert does not read from the string it is changing.
        case 2: text.insert(position, text.substr(pick(text.size() + 1), pick(60))); break;
        default: text.replace(position, pick(2), kScraps[pick(std::size(kScraps))]);
    }
}

/// What the board takes for granted when it indexes the lists.
void ExpectBuildable(const LevelData& level) {
    const auto cells = static_cast<std::size_t>(level.CellCount());
    for (const auto size : {level.tileLayerData.size(), level.itemLayerData.size(),
                            level.itemDetailedInfomation.size(), level.hideConfigItemLayerData.size()}) {
        EXPECT_EQ(size, cells);
    }
    for (const auto size :
         {level.jellyLayerData.size(), level.lockLayerData.size(), level.oilLayerData.size(),
          level.footclothValue.size(), level.bearLayerData.size(), level.helpScreen.size()}) {
        // Empty stands for a layer the level does not have. A length in between would leave some
        // cells without an entry.
        EXPECT_THAT(size, testing::AnyOf(0u, cells));
    }
    for (std::size_t index = 0; index < cells; ++index) {
        if (level.itemLayerData[index] != ItemType::Timebomb) continue;
        // at throws when the list is too short, and since that is no FormatError the attempt fails
        // instead of counting as a refusal.
        EXPECT_GT(level.timebombValue.at(index), 0);
    }
}

TEST(BadLevel, AGarbledTextIsEitherRefusedOrFitToBuild) {
    constexpr int kTries = 3000;
    // EverySection is listed twice, so two of three attempts start from the richer text.
    const LevelText originals[] = {EverySection(), EverySection(), PlainLevel{}.Text()};
    // The fixed seed makes a failing attempt repeatable, and the loop stops at the first failure.
    engine::Random random{2024};
    int refused = 0;
    for (int attempt = 0; attempt < kTries && !HasFailure(); ++attempt) {
        LevelText source = originals[attempt % std::size(originals)];
        for (int left = random.Range(1, 6); left > 0; --left) {
            Garble(random.Range(0, 5) == 0 ? source.hiddenText : source.text, random);
        }
        SCOPED_TRACE(source.text + source.hiddenText);
        try {
            ExpectBuildable(Read(source));
        } catch (const FormatError&) {
            ++refused;
        }
    }
    // Of 3000 attempts, more than 300 must be refused and more than 300 accepted.
    EXPECT_THAT(refused, testing::AllOf(testing::Gt(kTries / 10), testing::Lt(kTries * 9 / 10)))
        << "both outcomes must be well tried";
}

}  // namespace
}  // namespace Korvane::Vardelle
