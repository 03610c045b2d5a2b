#pragma once

#include <mutex>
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

    /// Sends the quit notice and writes whatever is still unsaved, once. The game's storage stands until
    /// the destructor, so `Unsaved()` then tells whether everything was written.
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

}  // namespace engine
