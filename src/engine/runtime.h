#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/catalog.h"
#include "engine/core/per_game.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace engine {

/// One running game. It owns all of the game's state and is current on its thread while it lives. Whoever
/// owns it feeds it the outside world's events and calls `Step` once a frame.
class Runtime {
public:
    Runtime(Platform platform, Catalog catalog);
    /// Ends the game, if `End` has not. No destroyed steps run.
    ~Runtime();

    /// Sends the quit notice and writes whatever is still unsaved, once, unless the game was halted. The
    /// game's storage stands until the destructor, so `Unsaved()` and `HaltReason()` then tell how it ended.
    void End();

    /// Runs one frame. While the app is paused nothing runs and game time stands still.
    void Step();

    void Post(InputEvent event);
    /// Queues a message for the object called `objectName`. Safe on any thread.
    void PostHostMessage(std::string objectName, std::string method, std::string text);

    void Resize(Vec2i pixels);
    void SetFocused(bool value);
    void SetPaused(bool value);

    /// Whether the game has called `Quit`.
    bool WantsToQuit() const;

private:
    struct HostMessage {
        std::string objectName, method, text;
    };

    void DeliverHostMessages();
    void RunFixedSteps();

    GameStorage storage;
    std::mutex hostMessagesLock;
    std::vector<HostMessage> hostMessages;
    double lastRealTime;
    double fixedTime = 0;
    bool focused = true;
    bool paused = false;
    bool ended = false;
};

/// Asks the app to end after this frame.
void Quit();

/// Ends the app after this frame for a reason that the player must mend outside the game, such as a save
/// file that the system does not let it read. From then on nothing of the player's is written, lest it
/// replace what could not be read. Whoever runs the game shows the reason and exits with failure.
void Halt(std::string reason);
bool Halted();
/// The reason of the first `Halt`.
std::optional<std::string> HaltReason();

}  // namespace engine
