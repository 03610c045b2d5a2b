#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "app/host/desktop_host.h"
#include "app/options.h"
#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/core/text.h"
#include "engine/platform/clock.h"
#include "engine/render/sprites/sprite_library.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/sdl/message_box.h"
#include "engine/sdl/speaker.h"
#include "engine/sdl/window.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/unsaved_work.h"
#include "shell/startup/game_driver.h"

namespace Korvane::Vardelle {
namespace {

std::string FindAssets() {
    std::string folder = DefaultAssetDir();
    if (!FileExists(fmt::format("{}/{}", folder, kSpriteIndex))) {
        throw std::runtime_error("the game's assets are missing from " + folder);
    }
    return folder;
}

[[noreturn]] void RefuseSaveDir(const std::string& folder, std::error_code error) {
    throw std::runtime_error(fmt::format("cannot save in {}: {}", folder, error.message()));
}

void MakeSaveDir(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) RefuseSaveDir(folder, error);
}

/// The lock's file may be there from an earlier game in a folder that takes no new file, such as one that
/// its owner made read-only. The game would play on and keep nothing.
void CheckSaveDirTakesFiles(const std::string& folder) {
    const std::string probe = folder + "/in_use.probe";
    // Whatever has its name is left from an earlier start, or is something on which an open would wait.
    unlink(probe.c_str());
    const int descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) RefuseSaveDir(folder, {errno, std::generic_category()});
    close(descriptor);
    unlink(probe.c_str());
}

/// The box stands alone, so its text is a whole sentence.
std::string Sentence(std::string_view clause) {
    std::string sentence{clause};
    if (!sentence.empty()) sentence.replace(0, 1, ToUpper(clause.substr(0, 1)));
    if (!sentence.ends_with('.')) sentence += '.';
    return sentence;
}

/// Gives the exit status. Started from the desktop, the game has no terminal for stderr, so the reason is
/// shown in a box as well.
int Stop(const std::string& title, std::string_view reason) {
    fmt::print(stderr, "vardelle: {}\n", reason);
    ShowMessageBox(title, Sentence(reason));
    return EXIT_FAILURE;
}

/// Each game holds its whole record and would write it over the other's.
int RefuseFolderInUse(const std::string& folder) {
    return Stop("Vardelle is already running",
                fmt::format("the save folder {} is in use by another running game", folder));
}

/// Gives the program's exit status.
int Play(const Options& options) {
    const std::string assetDir = FindAssets();
    MakeSaveDir(options.saveDir);
    // Taken before anything reads the folder to write it later, and held past the last write.
    const std::optional<FolderLock> lock = FolderLock::Take(options.saveDir);
    if (!lock) return RefuseFolderInUse(options.saveDir);
    CheckSaveDirTakesFiles(options.saveDir);
    Window window{"Vardelle"};
    SystemClock clock;
    const std::unique_ptr<Mixer> speaker = OpenSpeaker();
    // Declared ahead of the runtime, which may call it to the last.
    std::optional<DesktopHost> host;

    Runtime runtime{Platform{.clock = &clock,
                             .screen = &window.GetScreen(),
                             .mixer = speaker.get(),
                             .assetDir = assetDir,
                             .saveDir = options.saveDir,
                             .screenSize = window.PixelSize(),
                             .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
                             .seed = std::random_device{}(),
                             .developerRun = options.developerRun},
                    MakeCatalog()};
    if (const Sprite* icon = Load<Sprite>("UI/app_icon")) Guarded("icon", [&] { window.SetIcon(*icon); });
    AttachHost(host.emplace(runtime));
    LoadScene(kSplashScene);
    window.Run(runtime);
    runtime.End();
    if (const std::optional<std::string> reason = HaltReason()) throw std::runtime_error(*reason);
    if (Unsaved().AllSaved()) return EXIT_SUCCESS;
    fmt::print(stderr, "vardelle: your progress could not be saved: {}\n", Unsaved().Reason());
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace Korvane::Vardelle

int main(int argc, char** argv) {
    using namespace Korvane::Vardelle;
    try {
        const std::optional<Options> options = ParseOptions(argc, argv);
        return options ? Play(*options) : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        return Stop("Vardelle has stopped", error.what());
    }
}
