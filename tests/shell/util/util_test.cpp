/*
 * Pins down two text helpers, one telling whether a text is numeric and one writing and reading
 * dates.
 */
#include "shell/util/util.h"

#include <gtest/gtest.h>

#include "shell/util/date_text.h"

namespace Korvane::Vardelle {
namespace {

TEST(Util, TellsNumbersFromCodes) {
    // The test is lenient: digits are optional, so an empty text, a lone sign or a lone dot
    // passes.
    for (const char* text : {"", "-", ".", "1.5", "+12"}) EXPECT_TRUE(Util::IsNumeric(text)) << text;
    for (const char* text : {"1.2.3", "1e3", " 1", "--1", "1-"}) EXPECT_FALSE(Util::IsNumeric(text)) << text;
}

TEST(DateText, ReadsWhatItWritesAndNothingElse) {
    using namespace std::chrono;
    const LocalTime midnight = local_days{2024y / 2 / 29};
    EXPECT_EQ(DateText::Long(midnight + 7h + 5min + 9s), "2024-02-29 07:05:09");
    EXPECT_TRUE(DateText::Parse("2024-02-29 07:05:09") == midnight + 7h + 5min + 9s);
    EXPECT_TRUE(DateText::Parse("2024-02-29") == midnight);
    // 2023 had no 29 February, so the calendar is checked as well as the shape.
    for (const char* text :
         {"", "2/29/2024 7:05:09 AM", "2023-02-29", "2024-02-29 25:00:00", "2024-02-29 x"}) {
        EXPECT_FALSE(DateText::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace Korvane::Vardelle
