#pragma once

#include <memory>

#include "engine/audio/mixer.h"

namespace engine {

/// The machine's sound device, or null when it has none: the game is then silent. Music is streamed from
/// its file and effects are decoded once and kept. A clip that cannot be played is a fault.
std::unique_ptr<Mixer> OpenSpeaker();

}  // namespace engine
