// The steps that turn assets/art and the fonts into what the game loads; cmake/art.cmake runs them.

#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "atlas.h"
#include "font_metrics.h"
#include "sheet.h"

namespace {

constexpr std::string_view kUsage = R"(usage: bake-art render SHEET PNG DEPFILE CACHE_DIR
       bake-art pack WORK_DIR ASSET_DIR PAGE_FOLDER SHEET...
       bake-art join INDEX PART...
       bake-art metrics FONT FALLBACK_FONT TABLE
)";

// Picks the step by its name and number of paths. False means that nothing has run and the usage
// is due; a step that fails throws instead.
bool Run(std::string_view step, std::span<const std::filesystem::path> paths) {
    if (step == "render" && paths.size() == 4) {
        bake::Sheet::Read(paths[0]).Render(paths[1], paths[2], paths[3]);
    } else if (step == "pack" && paths.size() > 3) {
        // The fixed paths come first, so that any number of sheets, but at least one, can follow.
        bake::PackFolder(paths.subspan(3), paths[0], paths[1], paths[2]);
    } else if (step == "join" && paths.size() > 1) {
        bake::JoinIndex(paths.subspan(1), paths[0]);
    } else if (step == "metrics" && paths.size() == 3) {
        bake::WriteFontMetrics(paths[0], paths[1], paths[2]);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The count must be tested first: without a step, argv + 2 would lie beyond the end. The
        // temporary vector outlives the call, so the span stays valid.
        if (argc > 1 && Run(argv[1], std::vector<std::filesystem::path>(argv + 2, argv + argc))) {
            return EXIT_SUCCESS;
        }
        fmt::print(stderr, "{}", kUsage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
    }
    // Reached after wrong usage and after an error alike.
    return EXIT_FAILURE;
}
