#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "headless/headless_runtime.h"

namespace Korvane::Vardelle {

/// How long a game may take to come up, or to give up, on a busy machine and under the sanitizers.
constexpr std::chrono::seconds kPatience{60};

/// Whether `condition` comes true within `kPatience`.
bool Eventually(const std::function<bool()>& condition);

/// Each file's size and a digest of its bytes, by its path in the folder.
std::map<std::string, std::string> FolderContents(const std::string& folder);

struct Launch {
    std::vector<std::string> arguments;
    /// NAME=VALUE, over the test's own environment less what would give the game a display or a speaker.
    /// With a display, a message box would wait for someone to close it.
    std::vector<std::string> variables;
    /// Run with no rights but a file's own, as a player is, even where the test has more.
    bool asPlayer = false;
};

/// The program, with its stdout and stderr in files. It is killed when this goes.
class RunningGame {
public:
    explicit RunningGame(const Launch& launch);
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame();

    pid_t Pid() const { return pid; }
    void Signal(int signal) const;
    std::string Output() const;
    std::string Errors() const;

    /// Its exit status, as a shell gives it, or nothing when it still runs after `kPatience`.
    std::optional<int> WaitForExit();

private:
    engine::TempFolder streams;
    pid_t pid = 0;
    std::optional<int> status;
};

}  // namespace Korvane::Vardelle
