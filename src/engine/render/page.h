#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/render/screen.h"

namespace engine {

/// One texture's worth of pictures. Its pixels are on the device only from the first draw that needs them.
class Page {
public:
    /// With no `file` the page starts out transparent and is written through its texture.
    explicit Page(Vec2i size, std::string file = {}) : size(size), file(std::move(file)) {}

    Vec2i Size() const { return size; }
    const std::string& File() const { return file; }

    /// Decodes the file ahead of the first draw. Safe on any thread.
    void Decode(const Screen& screen);

    /// The texture, loaded if need be. A file that cannot be read is one fault and a transparent page.
    Texture& Use(Screen& screen);

    /// Frees the texture if it was last used before `frame`, unless the page is `pinned`.
    void ReleaseIfUnusedSince(std::int64_t frame);

    bool pinned = false;

private:
    const Vec2i size;
    const std::string file;
    std::int64_t lastUsed = 0;

    /// Guards `decoded`, and changes of `texture`.
    std::mutex lock;
    std::optional<Bitmap> decoded;
    std::unique_ptr<Texture> texture;
};

}  // namespace engine
