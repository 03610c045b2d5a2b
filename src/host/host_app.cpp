/*
 * Keeps the host's address per game without owning it; attaching another replaces it.
 */
#include "host/host_app.h"

#include "engine/core/per_game.h"

namespace Korvane::Vardelle {

void AttachHost(HostApp& host) {
    engine::PerGame<HostApp*>() = &host;
}

HostApp* AttachedHost() {
    return engine::PerGame<HostApp*>();
}

}  // namespace Korvane::Vardelle
