// Writes "ResFileList" into the asset folder: what takes time to load, one asset on each line.
// The preload gets through only a few lines a frame, so templates, which are code, are left out, and one
// sprite stands for all of its folder that share its page.

#include <cstdlib>
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "engine/core/per_game.h"
#include "engine/platform/platform.h"
#include "engine/render/sprites/sprite_library.h"
#include "engine/storage/files.h"
#include "shell/prelude.h"
#include "shell/startup/preload.h"

namespace Korvane::Vardelle {
namespace {

void WriteFileList(const std::string& assetDir) {
    const GameStorage storage;
    PerGame<Platform>().assetDir = assetDir;

    // The extension tells the preload what to load a line as.
    std::set<std::string> lines;
    SpriteLibrary& library = PerGame<SpriteLibrary>();
    std::set<std::pair<std::string, const Page*>> listed;
    for (const std::string& path : library.SpritePaths()) {
        const std::string folder = path.substr(0, path.find('/'));
        if (listed.emplace(folder, library.FindSprite(path)->page).second) lines.insert(path + ".png");
    }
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
