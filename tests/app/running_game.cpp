/*
 * Runs the real program as a child process for the tests. The constructor puts together a command
 * and an environment, sends the child's output to files in a temporary folder and spawns it. Tests
 * then poll with Eventually, send signals and read the streams while it runs or after. WaitForExit
 * stores the exit code, and the destructor uses that to tell whether a child is left to kill.
 */
#include "app/running_game.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"

extern char** environ;

namespace Korvane::Vardelle {
namespace {

namespace fs = std::filesystem;

std::string_view Name(std::string_view variable) {
    // "HOME=/tmp" gives "HOME". Without an equals sign, find returns npos and the whole word is
    // the name.
    return variable.substr(0, variable.find('='));
}

// The wanted variables replace inherited ones of the same name, so that the child does not get two
// values for one.
std::vector<std::string> Surroundings(const std::vector<std::string>& wanted) {
    std::vector<std::string> variables = wanted;
    const auto isWanted = [&](std::string_view name) {
        return std::any_of(wanted.begin(), wanted.end(),
                           [&](const std::string& other) { return Name(other) == name; });
    };
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = Name(*variable);
        // The tester's display and SDL settings are held back, so that no window opens and the
        // drivers set below are not contradicted.
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && !name.starts_with("SDL_") && !isWanted(name)) {
            variables.emplace_back(*variable);
        }
    }
    variables.emplace_back("SDL_VIDEODRIVER=offscreen");
    variables.emplace_back("SDL_AUDIODRIVER=dummy");
    return variables;
}

std::vector<std::string> Command(const Launch& launch) {
    std::vector<std::string> command;
    // Root writes wherever it likes; with no capabilities left it obeys the file modes as a player does.
    if (launch.asPlayer && geteuid() == 0)
        command = {"/usr/bin/setpriv", "--bounding-set=-all", "--inh-caps=-all"};
    // After setpriv the program comes as its argument. setpriv replaces itself with it, so the
    // spawned pid is the game's own and signals reach it.
    command.emplace_back(VARDELLE_PROGRAM);
    command.insert(command.end(), launch.arguments.begin(), launch.arguments.end());
    return command;
}

// The pointers lead into `words`, which must outlive them unchanged. The closing null is how
// posix_spawn finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The condition is tried before the clock is looked at, so it gets at least one chance, and
    // then again about every 10 milliseconds until `kPatience` has passed.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    return true;
}

/// Each file's size and a digest of its bytes, by its path in the folder.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{folder}) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = engine::ReadFile(entry.path()).value_or("");
        contents[entry.path().lexically_relative(folder)] =
            fmt::format("{} bytes, {:016x}", bytes.size(), std::hash<std::string>{}(bytes));
    }
    return contents;
}

RunningGame::RunningGame(const Launch& launch) {
    std::vector<std::string> command = Command(launch);
    std::vector<std::string> variables = Surroundings(launch.variables);
    // Files rather than pipes: the child cannot block on a full pipe that nobody reads, and the
    // text so far can be read at any time.
    const std::string output = streams.Path() + "/out", errors = streams.Path() + "/err";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const int failure = posix_spawn(&pid, command[0].c_str(), &files, nullptr, Pointers(command).data(),
                                    Pointers(variables).data());
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns the error instead of setting errno. Throwing here also means that the
    // destructor does not run, so no signal goes to a pid that was not set.
    if (failure) throw std::system_error(failure, std::generic_category(), "cannot start the game");
}

RunningGame::~RunningGame() {
    // A known status means that the child has been reaped and its pid may belong to another
    // process by now, so it must not be signalled.
    if (status) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

void RunningGame::Signal(int signal) const {
    kill(pid, signal);
}

std::string RunningGame::Output() const {
    return engine::ReadFile(streams.Path() + "/out").value_or("");
}

std::string RunningGame::Errors() const {
    return engine::ReadFile(streams.Path() + "/err").value_or("");
}

std::optional<int> RunningGame::WaitForExit() {
    Eventually([&] {
        int raw = 0;
        // WNOHANG gives 0 while the child still runs, which keeps Eventually polling. If the time
        // runs out first, `status` stays empty.
        if (waitpid(pid, &raw, WNOHANG) != pid) return false;
        // A normal exit gives its own code and a signal 128 plus its number, as in a shell: 143
        // for an unhandled SIGTERM.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return true;
    });
    return status;
}

}  // namespace Korvane::Vardelle
