#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include <SDL.h>

#include "engine/core/math.h"
#include "engine/sdl/handle.h"

namespace engine::sdl {

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

struct TextureKind {
    Vec2i size;
    Uint32 format;
    SDL_TextureAccess access;

    bool operator==(const TextureKind&) const = default;
};

/// Textures let go of, kept a while for the next one of their kind. OpenGL on the processor clears the
/// storage of each texture that it makes, which takes as long as filling it, and giving that storage back
/// takes time too: for an atlas page, several milliseconds of the frame. It must not outlive its renderer.
class TextureShelf {
public:
    /// About two of the largest pages.
    static constexpr std::size_t kRoom = 32 << 20;
    /// About ten seconds: long enough for a page let go of at a switch of scenes to be asked for again.
    static constexpr std::int64_t kFramesKept = 600;

    /// The one of `kind` put here last, or a new one. Its pixels are undefined. Throws when none can be made.
    TextureHandle Take(SDL_Renderer* renderer, const TextureKind& kind);
    /// Keeps it, letting the oldest go beyond the room.
    void Put(const TextureKind& kind, TextureHandle texture);
    /// Once a frame: lets go of one that has waited too long.
    void EndFrame();

private:
    struct Spare {
        TextureKind kind;
        TextureHandle texture;
        std::int64_t since;
    };

    void LetGoOfOldest();

    std::deque<Spare> spares;
    std::size_t bytes = 0;
    std::int64_t frame = 0;
};

}  // namespace engine::sdl
