/*
 * Moves a page's pixels from file to memory to texture, keeping the decoded copy only until the
 * texture is written.
 */
#include "engine/render/page.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Page::Decode(const Screen& screen) {
    const std::scoped_lock guard{lock};
    if (!texture && !decoded) decoded = screen.Decode(file);
}

Texture& Page::Use(Screen& screen) {
    lastUsed = Time::Frame();
    if (texture) return *texture;

    const std::scoped_lock guard{lock};
    if (!decoded && !file.empty()) Guarded("drawing", [&] { decoded = screen.Decode(file); });
    // Zeroed pixels stand in for a missing or unreadable file, so drawing can go on.
    if (!decoded) decoded = {size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    texture = screen.CreateTexture(size);
    texture->Write({}, *decoded);
    decoded.reset();
    return *texture;
}

void Page::ReleaseIfUnusedSince(std::int64_t frame) {
    // A page without a file comes back transparent after its release, so drawn content must be
    // pinned to last.
    if (!texture || pinned || lastUsed >= frame) return;
    const std::scoped_lock guard{lock};
    texture.reset();
}

}  // namespace engine
