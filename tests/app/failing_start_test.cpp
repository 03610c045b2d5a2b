// Starts the real program where it cannot play, and on its options.
#include <filesystem>

#include <sys/stat.h>

#include "app/running_game.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {
namespace {

namespace fs = std::filesystem;
using engine::FolderLock;
using engine::ReplaceFile;
using engine::TempFolder;
using testing::HasSubstr;

struct FailingStart {
    const char* what;
    /// Lays out the folder `root` and says how to start there.
    std::function<Launch(const std::string& root)> layOut;
    /// The whole of stderr, with {} for `root`.
    const char* says;
};

const FailingStart kFailingStarts[] = {
    {"a file where the save folder should be",
     [](const std::string& root) {
         ReplaceFile(root + "/saves", "");
         return Launch{.arguments = {"--save-dir", root + "/saves"}};
     },
     "vardelle: cannot save in {}/saves: Not a directory\n"},
    {"a file where the folder of the default one should be",
     [](const std::string& root) {
         ReplaceFile(root + "/.local/share", "");
         return Launch{};
     },
     "vardelle: cannot save in {}/.local/share/vardelle: Not a directory\n"},
    {"a folder where the lock's file should be",
     [](const std::string& root) {
         fs::create_directories(root + "/saves/" + FolderLock::kFileName);
         return Launch{.arguments = {"--save-dir", root + "/saves"}};
     },
     "vardelle: cannot open {}/saves/in_use.lock: Is a directory\n"},
    {"a folder that takes no new file, with the lock's file of an earlier game in it",
     [](const std::string& root) {
         ReplaceFile(root + "/saves/" + FolderLock::kFileName, "");
         fs::permissions(root + "/saves", fs::perms::owner_read | fs::perms::owner_exec);
         return Launch{.arguments = {"--save-dir", root + "/saves"}, .asPlayer = true};
     },
     "vardelle: cannot save in {}/saves: Permission denied\n"},
    {"an empty name for the save folder",
     [](const std::string&) {
         return Launch{.arguments = {"--save-dir", ""}};
     },
     "vardelle: --save-dir: the folder's name is empty (see --help)\n"},
};

TEST(FailingStart, SaysWhyOnOneLineAndExits) {
    for (const FailingStart& start : kFailingStarts) {
        const TempFolder root;
        Launch launch = start.layOut(root.Path());
        // Whatever goes wrong, no game plays on the tester's own save.
        launch.variables = {"HOME=" + root.Path(), "XDG_DATA_HOME="};
        RunningGame game{launch};
        EXPECT_EQ(game.WaitForExit(), 1) << start.what;
        EXPECT_EQ(game.Errors(), fmt::format(fmt::runtime(start.says), root.Path())) << start.what;
        EXPECT_FALSE(fs::exists(root.Path() + "/saves/Save")) << start.what;
        // Or the folder could not be removed.
        std::error_code ignored;
        fs::permissions(root.Path() + "/saves", fs::perms::owner_all, ignored);
    }
}

TEST(FailingStart, TheHelpNamesTheDefaultSaveFolder) {
    RunningGame game{{.arguments = {"--help"}}};
    EXPECT_EQ(game.WaitForExit(), 0);
    EXPECT_THAT(game.Output(), HasSubstr("$XDG_DATA_HOME/vardelle, or ~/.local/share/vardelle"));
}

}  // namespace
}  // namespace Korvane::Vardelle
