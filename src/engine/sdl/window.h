#pragma once

#include <memory>
#include <string>

#include "engine/render/screen.h"

namespace engine {

class Runtime;
class Sprite;

/// The game's resizable window, and the source of its input.
class Window {
public:
    /// It stays hidden until `Run`. Throws when there is no display.
    explicit Window(const std::string& title);
    ~Window();

    Screen& GetScreen();
    Vec2i PixelSize() const;
    void SetIcon(const Sprite& sprite);

    /// Shows the window once the first frame stands, feeds `runtime` its events and steps it at its target
    /// frame rate, sleeping in between, until the game quits, the window is closed or the process is told
    /// to end by SIGTERM, SIGINT or SIGHUP.
    void Run(Runtime& runtime);

private:
    class Surface;

    std::unique_ptr<Surface> surface;
};

}  // namespace engine
