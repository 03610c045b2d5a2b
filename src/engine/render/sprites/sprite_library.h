#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprites/page.h"
#include "engine/render/sprites/sprite.h"

namespace engine {

class AssetStore;
class IndexReader;

/// The index that the build writes. A line is "page FILE WIDTH HEIGHT", or for a sprite on the last page
/// "sprite PATH X Y WIDTH HEIGHT" (pixels), its inked part likewise, its size and its border (sheet
/// units), 1 if it is opaque, and its sheet.
inline constexpr std::string_view kSpriteIndex = "Art/sprites.index";

/// Owns all sprites of a game and their pages. The index is read when the first sprite is asked for.
class SpriteLibrary {
public:
    /// In bytes: about what the home page and a level draw from between them.
    static constexpr std::size_t kPageBudget = 90 << 20;
    /// About 2 ms of a frame, with OpenGL on the processor.
    static constexpr std::size_t kUploadPixelsPerFrame = 1 << 20;

    /// Makes this the store's source of sprites and sprite atlases. Loading a sprite in the background
    /// decodes its page, to be put on the device by `UploadDecoded`, and may keep it for good.
    void ServeTo(AssetStore& store);

    const Sprite* FindSprite(std::string_view path);
    const SpriteAtlas* FindAtlas(std::string_view path);

    /// Sorted.
    std::vector<std::string> SpritePaths();

    /// Puts a part of the pages decoded in the background on the device, so that no frame takes all of
    /// it, or else makes one smaller copy of a page kept for good. On the main thread, at most once a frame.
    void UploadDecoded(Screen& screen);

    /// Frees the pages that have gone undrawn for longest until the rest is within the budget, but none that
    /// this frame drew. Those uploaded ahead of their first draw are held until it comes, and outside the
    /// budget.
    void ReleaseIdlePages();
    std::size_t LoadedBytes() const;

private:
    void ReadIndex();
    void ReadSprite(IndexReader& index);

    bool indexRead = false;
    std::deque<Page> pages;
    StringMap<Sprite> sprites;
    StringMap<SpriteAtlas> atlases;
};

}  // namespace engine
