/*
 * Pins down how the config text parsers treat tags, line ends, short rows and final commas, since
 * the matrix forms follow slightly different rules.
 */
#include "level/text/config_reader.h"

#include <gmock/gmock.h>

namespace Korvane::Vardelle::ConfigReader {
namespace {

using testing::ElementsAre;

TEST(ConfigReader, AMinusTagInFrontMovesTheReadingOneTagOn) {
    // With the minus tag in front, the content lies between the second and third [k], so two are
    // not enough.
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"x[k] A [k]B[k]", " A "},    {"[k]A[k][-k]", "A"},          {"[-k][k]A[k]B[k]", "B"},
        {"[-k][k]A[k]-[k]B[k]", "-"}, {"[-k][k]A[k]", std::nullopt}, {"[-k]A[-k]", std::nullopt},
        {"[k]A", std::nullopt},       {"[K]A[K]", std::nullopt},     {"[k][k]", ""},
    };
    for (const auto& [text, content] : cases) EXPECT_EQ(ReadKey(text, "k"), content) << text;
}

TEST(ConfigReader, DigitMatrixSkipsBlanksAndCountsOtherCharactersAsZero) {
    // The comma becomes a 0, while the blank and the `]` give no element.
    EXPECT_THAT(ParseMatrix("\r\n1 2]\r\n3,4\r\n"), ElementsAre(1, 2, 3, 0, 4));
    for (const char* text : {"12\n34", "1-2", "1.2"}) EXPECT_THROW(ParseMatrix(text), FormatError) << text;
}

TEST(ConfigReader, BoundedMatrixIsCutAndFilledAtTheTop) {
    // Three rows are wanted and two given, so a row of zeros goes on top.
    EXPECT_THAT(ParseIntMatrix("1\r\n2x9", 3, 2), ElementsAre(0, 0, 1, 0, 2, 0));
    EXPECT_THAT(ParseIntMatrix("11\n22\n33", 2, 2), ElementsAre(2, 2, 3, 3));
}

TEST(ConfigReader, CommaFormsDifferInWhatAFinalCommaMeans) {
    EXPECT_THAT(ParseMatrixString("x,x\r\na,b,\r\nc,d,e", 2, 2), ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(ParseMatrixStringV2("1,2,\r\n3"), ElementsAre("1", "2", "", "3"));
    // Here `1,1` without a final comma reads as 1, 0, and the blank line as 0, 0.
    EXPECT_THAT(ParseMatrixStringV3("1,1,\r\n1,1\r\n\r\n1", 2),
                ElementsAre("1", "1", "1", "0", "0", "0", "1", "0"));
    EXPECT_THAT(ParseOpenRowLists("1,22,\r\n3,44", 2), ElementsAre("1", "22", "3", "44"));
}

}  // namespace
}  // namespace Korvane::Vardelle::ConfigReader
