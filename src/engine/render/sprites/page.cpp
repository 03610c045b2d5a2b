#include "engine/render/sprites/page.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Page::Decode(const Screen& screen) {
    const std::scoped_lock guard{lock};
    if (textures.empty() && !decoded) decoded = screen.Decode(file);
}

Texture& Page::Use(Screen& screen, int halvings) {
    lastUsed = Time::Frame();
    if (file.empty()) halvings = 0;
    if (halvings < std::ssize(textures)) return *textures[halvings];

    const std::scoped_lock guard{lock};
    if (textures.empty()) Load(screen);
    while (std::ssize(textures) <= halvings) textures.push_back(screen.Halve(*textures.back()));
    return *textures.back();
}

void Page::Load(Screen& screen) {
    if (!decoded && !file.empty()) Guarded("drawing", [&] { decoded = screen.Decode(file); });
    if (!decoded) decoded = {size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    textures.emplace_back(screen.CreateTexture(size))->Write({}, *decoded);
    decoded.reset();
}

std::size_t Page::Bytes() const {
    std::size_t bytes = 0;
    for (int halvings = 0; halvings < std::ssize(textures); ++halvings) {
        bytes += sizeof(Pixel) * (size.x >> halvings) * (size.y >> halvings);
    }
    return bytes;
}

void Page::Release() {
    const std::scoped_lock guard{lock};
    textures.clear();
}

}  // namespace engine
