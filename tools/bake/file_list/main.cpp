// Writes "ResFileList" into the asset folder: every template, sprite and sound, one on each line.

#include <cstdlib>
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "content/content.h"
#include "engine/core/per_game.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/files.h"
#include "shell/startup/preload.h"

namespace Korvane::Vardelle {
namespace {

void WriteFileList(const std::string& assetDir) {
    const GameStorage storage;
    PerGame<Platform>().assetDir = assetDir;

    // The extension tells the preload what to load a line as.
    std::set<std::string> lines;
    for (const std::string& path : MakeCatalog().TemplatePaths()) lines.insert(path + ".template");
    for (const std::string& path : PerGame<SpriteLibrary>().SpritePaths()) lines.insert(path + ".png");
    for (const auto& clip : std::filesystem::directory_iterator{assetDir + "/Sound"}) {
        lines.insert("Sound/" + clip.path().filename().string());
    }

    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ReplaceFile(fmt::format("{}/{}.txt", assetDir, kResFileList), text);
}

}  // namespace
}  // namespace Korvane::Vardelle

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw std::runtime_error("usage: bake-file-list ASSET_DIR");
        Korvane::Vardelle::WriteFileList(argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake-file-list: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
