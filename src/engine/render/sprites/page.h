#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/screen.h"

namespace engine {

/// One texture's worth of pictures. Its pixels are on the device only from the first draw that needs them,
/// or from a decode ahead of it.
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
    /// Makes the texture that the pixels of `Decode` will go to, unless the page has one. On the main thread,
    /// when the decode is asked for: the device clears a new texture, which takes as long as filling it, and
    /// the frame that asks is most often one that builds a scene.
    void MakeRoom(Screen& screen);

    /// Puts up to `pixels` more of what `Decode` made on the device, a band of whole rows at a time, and
    /// returns how many it put. On the main thread; it never waits for a decode that is under way.
    std::size_t UploadDecoded(Screen& screen, std::size_t pixels);

    /// Makes the next smaller copy of a pinned page that has been drawn, ahead of a draw that needs it, and
    /// says whether there was one to make. On the main thread.
    bool HalveAhead(Screen& screen);

    /// The texture, loaded if need be. A draw that comes before the decode ahead of it has finished waits
    /// for it, and one that comes before the upload finishes that. A file that cannot be read is one fault
    /// and a transparent page. With `halvings` it is a smaller copy, for what is drawn far below its size;
    /// a page with no file may still change, and has none.
    Texture& Use(Screen& screen, int halvings = 0);

    /// `Use` would find what it asks for on the device.
    bool IsReady(int halvings = 0) const { return (file.empty() ? 0 : halvings) < std::ssize(textures); }

    std::int64_t LastUsed() const { return lastUsed; }
    /// It was decoded and uploaded ahead of a draw that has not come yet, and is not to be released
    /// before that.
    bool AwaitsDraw() const { return awaitsDraw; }
    /// What its textures take up.
    std::size_t Bytes() const;
    /// Frees its textures until the next `Use`.
    void Release();

    /// It is not to be released.
    bool pinned = false;

private:
    void Load(Screen& screen);
    /// Writes `rows` more rows of `decoded` into `staged`.
    void WriteRows(Screen& screen, int rows);
    /// Makes `staged` the page's texture.
    void FinishUpload();

    const Vec2i size;
    const std::string file;
    std::int64_t lastUsed = 0;
    bool awaitsDraw = false;

    /// Guards `decoded`, `staged` and changes of `textures`.
    std::mutex lock;
    std::optional<Bitmap> decoded;
    /// Set once `Decode` has left pixels to upload, so that the main thread need not take the lock.
    std::atomic<bool> awaitsUpload = false;
    /// The texture being filled, of which `stagedRows` rows from the top are written.
    std::unique_ptr<Texture> staged;
    int stagedRows = 0;
    /// By the number of halvings.
    std::vector<std::unique_ptr<Texture>> textures;
};

}  // namespace engine
