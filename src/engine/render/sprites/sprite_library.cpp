/*
 * Reads the sprite index into pages, sprites and atlases, and shares out device time and memory
 * among the pages. The first lookup reads the index; later ones are answered from the maps. Two
 * sources pass the asset store's requests on to the library, and the one for sprites can also have
 * a page decoded in the background. UploadDecoded then moves the pixels to the device within a
 * budget, and ReleaseIdlePages frees the pages longest unused when they take up too much.
 */
#include "engine/render/sprites/sprite_library.h"

#include <algorithm>
#include <utility>

#include "engine/assets/asset_store.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/render/sprites/index_reader.h"

namespace engine {
namespace {

constexpr std::string_view kAtlasFolder = "SpriteAtlas/";

class SpriteSource final : public AssetSource {
public:
    explicit SpriteSource(SpriteLibrary& library) : library(library) {}

    const Asset* Find(std::string_view path) override { return library.FindSprite(path); }

    std::function<void()> BackgroundWork(std::string_view path, bool keepInMemory) override {
        Screen* screen = CurrentPlatform().screen;
        const Sprite* sprite = library.FindSprite(path);
        // A pinned page has been asked for before. Leaving here also keeps a later request without
        // keepInMemory from taking the pin away.
        if (!screen || !sprite || sprite->page->pinned) return {};
        sprite->page->pinned = keepInMemory;
        sprite->page->MakeRoom(*screen);
        // The work holds a plain pointer, so the page must stay where it is until the work has
        // run.
        return [page = sprite->page, screen] { page->Decode(*screen); };
    }

private:
    SpriteLibrary& library;
};

class AtlasSource final : public AssetSource {
public:
    explicit AtlasSource(SpriteLibrary& library) : library(library) {}

    const Asset* Find(std::string_view path) override { return library.FindAtlas(path); }

private:
    SpriteLibrary& library;
};

}  // namespace

void SpriteLibrary::ServeTo(AssetStore& store) {
    store.SetSource(AssetType::Sprite, std::make_unique<SpriteSource>(*this));
    store.SetSource(AssetType::SpriteAtlas, std::make_unique<AtlasSource>(*this));
}

const Sprite* SpriteLibrary::FindSprite(std::string_view path) {
    ReadIndex();
    const auto found = sprites.find(path);
    return found == sprites.end() ? nullptr : &found->second;
}

const SpriteAtlas* SpriteLibrary::FindAtlas(std::string_view path) {
    ReadIndex();
    const auto found = atlases.find(path);
    return found == atlases.end() ? nullptr : &found->second;
}

std::vector<std::string> SpriteLibrary::SpritePaths() {
    ReadIndex();
    std::vector<std::string> paths;
    for (const auto& [path, sprite] : sprites) paths.push_back(path);
    std::ranges::sort(paths);
    return paths;
}

void SpriteLibrary::UploadDecoded(Screen& screen) {
    std::size_t budget = kUploadPixelsPerFrame;
    // What was asked for ahead of a coming draw goes before what the preload keeps for good.
    for (const bool kept : {false, true}) {
        for (auto page = pages.begin(); page != pages.end() && budget > 0; ++page) {
            // A page puts up at least one row, even when that is more than is left. With 100
            // pixels left and a width of 2048 it reports 2048, and the cap brings the unsigned
            // budget to 0 instead of wrapping it round.
            if (page->pinned == kept) budget -= std::min(budget, page->UploadDecoded(screen, budget));
        }
    }
    // Halving waits for a call that uploaded nothing, and then makes one copy at most, to keep the
    // two costs apart.
    if (budget < kUploadPixelsPerFrame) return;
    for (Page& page : pages) {
        if (page.HalveAhead(screen)) return;
    }
}

void SpriteLibrary::ReleaseIdlePages() {
    // What waits for its first draw is held beside the budget, so that it pushes out nothing in use.
    const auto budgeted = [this] {
        std::size_t bytes = 0;
        for (const Page& page : pages) bytes += page.AwaitsDraw() ? 0 : page.Bytes();
        return bytes;
    };
    while (budgeted() > kPageBudget) {
        Page* oldest = nullptr;
        for (Page& page : pages) {
            // A page with no bytes must not be chosen, since releasing it would free nothing and
            // the loop would never end. One used in this frame would only have to be loaded again.
            const bool idle =
                page.Bytes() > 0 && !page.pinned && !page.AwaitsDraw() && page.LastUsed() < Time::Frame();
            if (idle && (!oldest || page.LastUsed() < oldest->LastUsed())) oldest = &page;
        }
        // All that is left is pinned or was used in this frame, so the budget is exceeded for now.
        if (!oldest) return;
        oldest->Release();
    }
}

std::size_t SpriteLibrary::LoadedBytes() const {
    std::size_t bytes = 0;
    for (const Page& page : pages) bytes += page.Bytes();
    return bytes;
}

void SpriteLibrary::ReadIndex() {
    // The flag is set before reading, so a missing index is tried and reported once, not at each
    // lookup.
    if (std::exchange(indexRead, true)) return;
    for (IndexReader index{kSpriteIndex}; index.NextLine();) {
        // This test uses up the first word of the line, whatever it is, so ReadSprite starts at
        // the second. Sprites belong to the last page line above them.
        if (index.Word() == "page") {
            // Taken in a statement of its own, because the words must be read in the line's order
            // and the size comes after the file.
            const std::string file = CurrentPlatform().assetDir + '/' + std::string{index.Word()};
            pages.emplace_back(index.Pair(), file);
        } else if (!pages.empty()) {
            ReadSprite(index);
        }
    }
}

void SpriteLibrary::ReadSprite(IndexReader& index) {
    const std::string path{index.Word()};
    // A path listed twice keeps one sprite, which ends up with the values of the later line.
    Sprite& sprite = sprites.try_emplace(path, path).first->second;
    sprite.page = &pages.back();

    // The index counts rows from the top; a sprite's own corners count from the bottom.
    const Vec2 pageSize = sprite.page->Size();
    const Vec2 place = index.Pair(), pixels = index.Pair();
    // The lower corner gets the larger v. On a page of 100 by 100, a picture at (10, 20) of 30 by
    // 40 runs from (0.1, 0.6) to (0.4, 0.2), so Uv finds its bottom-left corner at (0.1, 0.6).
    sprite.uv = {Vec2{place.x, place.y + pixels.y} / pageSize, Vec2{place.x + pixels.x, place.y} / pageSize};
    const Vec2 inkStart = index.Pair() / pixels, inkEnd = inkStart + index.Pair() / pixels;
    // Flips the rows within the picture: ink from 0.1 to 0.4 below the top lies from 0.6 to 0.9
    // above the bottom.
    sprite.inked = {{inkStart.x, 1 - inkEnd.y}, {inkEnd.x, 1 - inkStart.y}};

    sprite.size = index.Pair();
    // Braces evaluate from left to right, so the four numbers are read as left, top, right and
    // bottom.
    sprite.border = {index.Number(), index.Number(), index.Number(), index.Number()};
    sprite.opaque = index.Word() == "1";

    if (path.starts_with(kAtlasFolder)) {
        // Cuts off the last part of the path: "SpriteAtlas/a/b" goes into the atlas
        // "SpriteAtlas/a", which is made when its first sprite turns up.
        const std::string atlasPath = path.substr(0, path.rfind('/'));
        atlases.try_emplace(atlasPath, atlasPath).first->second.sprites.emplace(sprite.Name(), &sprite);
    }
}

}  // namespace engine
