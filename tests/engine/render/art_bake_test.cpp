/*
 * Runs the art tool on small SVG sheets and compares its index or its complaint with what is
 * expected. Bake writes the sheet into a folder of its own, runs the render, pack and join steps
 * there through the shell, and returns their output. The tests differ only in the sprites that
 * they pass in.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "engine/storage/files.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

/// Bakes a sheet of 16 by 8 units with that content as the build does, and gives the tool's complaint or
/// else the index.
std::string Bake(std::string_view sprites) {
    const TempFolder folder;
    ReplaceFile(
        folder.Path() + "/art/sheet.svg",
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8" data-scale="2">{}</svg>)",
            sprites));
    // `exec` sends the output and errors of all later commands into `out`, and `&&` stops at the
    // first step that fails, so a complaint is not followed by an index.
    const std::string script = fmt::format(
        "cd '{0}' && exec >out 2>&1 && '{1}' render art/sheet.svg work/sheet.png sheet.d cache && "
        "'{1}' pack work . pages art/sheet.svg && '{1}' join index work/part.index && cat index",
        folder.Path(), DefaultAssetDir() + "/../../bin/bake-art");
    const bool succeeded = std::system(script.c_str()) == 0;
    std::string output = ReadFile(folder.Path() + "/out").value();
    // Exactly one of the two must hold: success, or output that begins with an error.
    EXPECT_NE(succeeded, output.starts_with("error: ")) << output;
    return output;
}

TEST(ArtBake, IndexesEachPathWithItsSizeBorderAndInk) {
    const std::string index = Bake(R"svg(
        <g data-sprite="solid twin" data-border="1 2 3 4"><rect width="8" height="8" fill="none"/><rect width="8" height="8"/></g>
        <g data-sprite="dot" data-atlas="apart" transform="translate(8 0)">
          <rect width="8" height="6" fill="none"/><rect x="1" y="2" width="2" height="1"/></g>)svg");
    // At scale 2 the dot's 8 by 6 units become 16 by 12 pixels, with 4 pixels of margin on each
    // side of the page. Its ink, at 2 4 with size 4 by 2, is listed one pixel wider all round, as
    // 1 3 6 4. The two names of the other sprite share one place.
    EXPECT_EQ(index,
              "page pages/apart-1.png 24 20\n"
              "sprite dot 4 4 16 12 1 3 6 4 8 6 0 0 0 0 0 art/sheet.svg\n"
              "page pages/common-1.png 24 24\n"
              "sprite solid 4 4 16 16 0 0 16 16 8 8 1 2 3 4 1 art/sheet.svg\n"
              "sprite twin 4 4 16 16 0 0 16 16 8 8 1 2 3 4 1 art/sheet.svg\n");
}

TEST(ArtBake, SaysWhatIsWrongWithASheet) {
    const auto sprite = [](std::string_view attributes) {
        return fmt::format(R"(<g data-sprite="a" {}><rect width="8" height="8"/></g>)", attributes);
    };
    // Each sheet breaks one rule. The shift by 9, for example, puts the right edge of the 8 wide
    // sprite at 17, past the sheet's 16.
    const std::pair<std::string, std::string> cases[] = {
        {sprite("") + sprite(""), "already defined"},
        {sprite("transform='translate(9 0)'"), "out of the sheet"},
        {sprite("transform='translate(0 0) scale(2)'"), "no transform but"},
        {sprite("data-border='1 2 3'"), "four numbers"},
        {"<g>" + sprite("") + "</g>", "directly under the root"},
        {"<g data-sprite='a'><circle/></g>", "<rect>"},
        {"<g>", "mismatch"},
    };
    for (const auto& [sheet, complaint] : cases) {
        EXPECT_THAT(Bake(sheet),
                    testing::AllOf(testing::HasSubstr("sheet.svg"), testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace engine
