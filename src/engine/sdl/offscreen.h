#pragma once

#include <memory>
#include <string>

#include "engine/render/screen.h"

namespace engine {

/// A real renderer that needs no display. Its frames have the running game's screen size.
class Offscreen {
public:
    /// With `drawsEveryFrame` each frame is drawn and finished, as for a window; without, only those that
    /// are captured. Throws when there is no OpenGL.
    explicit Offscreen(bool drawsEveryFrame);
    ~Offscreen();

    Screen& GetScreen();

    /// Draws the running game, whose screen this must be, as it stands.
    Bitmap Capture();
    /// The same into a PNG file. Throws when it cannot be written.
    void Save(const std::string& file);

private:
    class Surface;

    std::unique_ptr<Surface> surface;
};

}  // namespace engine
