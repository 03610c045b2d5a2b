/*
 * Checks WrapText against a table of texts, widths in columns and expected results, each with a
 * sentence that is printed when it fails.
 */
#include "engine/sdl/message_box.h"

#include "support/engine/test_engine.h"

namespace engine {
namespace {

struct Wrapping {
    const char* what;
    std::string_view text;
    int columns;
    std::string_view wrapped;
};

// Breaking "in /abcdefghij" at 6 leaves three columns after "in ", which take "/ab"; "cdefgh"
// fills the next line and "ij" is left. Wide characters count double: "ab 珊瑚" needs 2 + 1 + 4 = 7
// columns, so it breaks at 6, while "珊瑚 ñ" fits exactly.
const Wrapping kWrappings[] = {
    {"a line that fits stays", "The game stopped.", 17, "The game stopped."},
    {"a line breaks at its last blank that fits", "one two three four", 9, "one two\nthree\nfour"},
    {"blanks inside a line stay", "My  Saves", 20, "My  Saves"},
    {"line ends stay", "one\ntwo three", 7, "one\ntwo\nthree"},
    {"a word wider than a line goes on from the line before and is broken", "in /abcdefghij", 6,
     "in /ab\ncdefgh\nij"},
    {"a word wider than a line that finds no room left starts the next one", "abcde /abcdefghij", 6,
     "abcde\n/abcde\nfghij"},
    {"a path breaks after a folder's name", "see /aa/bbbb/cc/dd", 8, "see /aa/\nbbbb/cc/\ndd"},
    {"a folder's name wider than a line is broken", "at /abcdefghij/k", 6, "at /ab\ncdefgh\nij/k"},
    {"a character is never split", "Ünïcödé", 4, "Ünïc\nödé"},
    {"a wide character counts as two", "ab 珊瑚 ñ", 6, "ab\n珊瑚 ñ"},
    {"a wide character is never cut in half", "珊瑚珊瑚", 5, "珊瑚\n珊瑚"},
    {"bytes that are not UTF-8 are replaced",
     "a\xff"
     "b",
     10,
     "a\uFFFD"
     "b"},
};

TEST(WrapText, BreaksLinesToFitTheWidth) {
    for (const Wrapping& wrapping : kWrappings) {
        EXPECT_EQ(WrapText(wrapping.text, wrapping.columns), wrapping.wrapped) << wrapping.what;
    }
}

}  // namespace
}  // namespace engine
