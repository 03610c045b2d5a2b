// Starts the real program, several times over, on the same save folders.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "support/engine/test_engine.h"

extern char** environ;

namespace Korvane::Vardelle {
namespace {

namespace fs = std::filesystem;
using engine::FileExists;
using engine::FolderLock;
using engine::TempFolder;
using testing::HasSubstr;

/// How long a game may take to come up, or to give up, on a busy machine and under the sanitizers.
constexpr std::chrono::seconds kPatience{60};

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    return true;
}

/// Ours, less what would give the game a display or a speaker. With a display the refusal's message box
/// would wait for someone to close it.
std::vector<std::string> Surroundings() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        const std::string_view name = text.substr(0, text.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && !name.starts_with("SDL_")) {
            variables.emplace_back(text);
        }
    }
    variables.emplace_back("SDL_VIDEODRIVER=offscreen");
    variables.emplace_back("SDL_AUDIODRIVER=dummy");
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// The program on a save folder, with its stderr in a file. It is killed when this goes.
class RunningGame {
public:
    RunningGame(const std::string& saveDir, std::string errorFile) : errorFile(std::move(errorFile)) {
        std::vector<std::string> command{VARDELLE_PROGRAM, "--save-dir", saveDir};
        std::vector<std::string> variables = Surroundings();
        posix_spawn_file_actions_t streams;
        posix_spawn_file_actions_init(&streams);
        posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, this->errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int failure = posix_spawn(&pid, command[0].c_str(), &streams, nullptr, Pointers(command).data(),
                                        Pointers(variables).data());
        posix_spawn_file_actions_destroy(&streams);
        if (failure) throw std::system_error(failure, std::generic_category(), "cannot start the game");
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    ~RunningGame() {
        if (status) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    pid_t Pid() const { return pid; }
    void Signal(int signal) const { kill(pid, signal); }
    std::string Errors() const { return engine::ReadFile(errorFile).value_or(""); }

    /// Its exit status, as a shell gives it, or nothing when it still runs after `kPatience`.
    std::optional<int> WaitForExit() {
        Eventually([&] {
            int raw = 0;
            if (waitpid(pid, &raw, WNOHANG) != pid) return false;
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            return true;
        });
        return status;
    }

private:
    std::string errorFile;
    pid_t pid = 0;
    std::optional<int> status;
};

/// Whether the system has `pid` holding the folder's lock. Looking takes no lock, so it cannot keep a
/// starting game out.
bool Holds(pid_t pid, const std::string& folder) {
    struct stat file {};
    if (stat((folder + "/" + FolderLock::kFileName).c_str(), &file) != 0) return false;
    std::ifstream locks{"/proc/locks"};
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields{line};
        std::string number, kind, mode, access, device;
        pid_t holder = 0;
        fields >> number >> kind >> mode >> access >> holder >> device;
        if (holder == pid && device.ends_with(fmt::format(":{}", file.st_ino))) return true;
    }
    return false;
}

bool ComesToPlay(const RunningGame& game, const std::string& folder) {
    return Eventually([&] { return Holds(game.Pid(), folder) && FileExists(folder + "/Save/GameData.sav"); });
}

/// Each file's size and a digest of its bytes, by its path in the folder.
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{folder}) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = engine::ReadFile(entry.path()).value_or("");
        contents[entry.path().lexically_relative(folder)] =
            fmt::format("{} bytes, {:016x}", bytes.size(), std::hash<std::string>{}(bytes));
    }
    return contents;
}

struct OneGamePerFolder : testing::Test {
    RunningGame Start(const TempFolder& saves) {
        return RunningGame{saves.Path(), fmt::format("{}/{}", errors.Path(), ++started)};
    }

    TempFolder errors;
    int started = 0;
};

TEST_F(OneGamePerFolder, ASecondGameSaysSoAndLeavesTheFolderAlone) {
    const TempFolder saves;
    RunningGame first = Start(saves);
    const std::string save = saves.Path() + "/Save/GameData.sav",
                      preferences = saves.Path() + "/preferences.json";
    ASSERT_TRUE(Eventually([&] { return FileExists(save) && FileExists(preferences); })) << first.Errors();
    // Stopped, it writes nothing more and keeps what it holds.
    first.Signal(SIGSTOP);
    const auto before = Contents(saves.Path());

    RunningGame second = Start(saves);
    EXPECT_EQ(second.WaitForExit(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr(saves.Path() + " is in use by another running game"));
    EXPECT_EQ(Contents(saves.Path()), before);
    EXPECT_TRUE(Holds(first.Pid(), saves.Path()));
}

TEST_F(OneGamePerFolder, AKilledGameLeavesItsFolderToTheNext) {
    const TempFolder saves;
    {
        RunningGame killed = Start(saves);
        ASSERT_TRUE(ComesToPlay(killed, saves.Path())) << killed.Errors();
        killed.Signal(SIGKILL);
        ASSERT_EQ(killed.WaitForExit(), 128 + SIGKILL);
    }
    const RunningGame next = Start(saves);
    EXPECT_TRUE(ComesToPlay(next, saves.Path())) << next.Errors();
}

TEST_F(OneGamePerFolder, GamesOnOtherFoldersRunSideBySide) {
    const TempFolder one, other;
    const RunningGame first = Start(one);
    const RunningGame second = Start(other);
    EXPECT_TRUE(ComesToPlay(first, one.Path())) << first.Errors();
    EXPECT_TRUE(ComesToPlay(second, other.Path())) << second.Errors();
}

}  // namespace
}  // namespace Korvane::Vardelle
