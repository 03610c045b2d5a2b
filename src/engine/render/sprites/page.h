#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/screen.h"

namespace engine {

/// One texture's worth of pictures. Its pixels are on the device only from the first draw that needs them.
class Page {
public:
    /// The bake leaves room between the pictures for this many and no more.
    static constexpr int kMostHalvings = 2;

    /// With no `file` the page starts out transparent and is written through its texture.
    explicit Page(Vec2i size, std::string file = {}) : size(size), file(std::move(file)) {}

    Vec2i Size() const { return size; }
    const std::string& File() const { return file; }

    /// Decodes the file ahead of the first draw. Safe on any thread.
    void Decode(const Screen& screen);

    /// The texture, loaded if need be. A file that cannot be read is one fault and a transparent page.
    /// With `halvings` it is a smaller copy, for what is drawn far below its size; a page with no file may
    /// still change, and has none.
    Texture& Use(Screen& screen, int halvings = 0);

    /// The frame of the last `Use`.
    std::int64_t LastUsed() const { return lastUsed; }
    /// What its textures take up.
    std::size_t Bytes() const;
    /// Frees its textures until the next `Use`.
    void Release();

    /// It is not to be released.
    bool pinned = false;

private:
    void Load(Screen& screen);

    const Vec2i size;
    const std::string file;
    std::int64_t lastUsed = 0;

    /// Guards `decoded`, and changes of `textures`.
    std::mutex lock;
    std::optional<Bitmap> decoded;
    /// By the number of halvings.
    std::vector<std::unique_ptr<Texture>> textures;
};

}  // namespace engine
