/*
 * Queues released textures and hands them out again by exact kind. New arrivals join the back, so
 * the front is always the oldest and both limits, bytes and frames, act there. `bytes` must follow
 * each entry in and out.
 */
#include "engine/sdl/texture_shelf.h"

#include <algorithm>

namespace engine::sdl {
namespace {

/// Both formats that the screen makes take four bytes a pixel.
std::size_t BytesOf(const TextureKind& kind) {
    return static_cast<std::size_t>(kind.size.x) * static_cast<std::size_t>(kind.size.y) * 4;
}

}  // namespace

TextureHandle TextureShelf::Take(SDL_Renderer* renderer, const TextureKind& kind) {
    const auto kept = std::find_if(spares.rbegin(), spares.rend(),
                                   [&kind](const Spare& spare) { return spare.kind == kind; });
    if (kept != spares.rend()) {
        TextureHandle texture = std::move(kept->texture);
        bytes -= BytesOf(kind);
        // A reverse iterator's base lies one past its element, so it steps on once first.
        spares.erase(std::next(kept).base());
        return texture;
    }
    TextureHandle texture{
        Checked(SDL_CreateTexture(renderer, kind.format, kind.access, kind.size.x, kind.size.y),
                "cannot make a texture")};
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void TextureShelf::Put(const TextureKind& kind, TextureHandle texture) {
    if (!texture) return;
    spares.push_back({kind, std::move(texture), frame});
    // Two 2048 by 2048 textures fill the room exactly and stay; a third drops the first.
    bytes += BytesOf(kind);
    while (bytes > kRoom) LetGoOfOldest();
}

void TextureShelf::EndFrame() {
    ++frame;
    // At most one goes per frame: shelved at frame 0, it can leave at 601.
    if (!spares.empty() && frame - spares.front().since > kFramesKept) LetGoOfOldest();
}

void TextureShelf::LetGoOfOldest() {
    bytes -= BytesOf(spares.front().kind);
    spares.pop_front();
}

}  // namespace engine::sdl
