/*
 * Keeps the attached host's address per game; attaching another replaces it.
 */
#include "host/host.h"

#include "engine/core/per_game.h"

namespace Korvane::Vardelle {

void AttachHost(Host& host) {
    engine::PerGame<Host*>() = &host;
}

Host* AttachedHost() {
    return engine::PerGame<Host*>();
}

}  // namespace Korvane::Vardelle
