/*
 * Brings a page's pixels from its file to the device and makes smaller copies of it. Decode fills
 * the bitmap, perhaps on another thread; UploadDecoded copies it in bands into the staged texture,
 * which joins the finished ones once its last row is written. Use picks up from whatever stage
 * these have reached and completes the rest at once. The finished textures are indexed by
 * halvings, with the full size first.
 */
#include "engine/render/sprites/page.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Page::Decode(const Screen& screen) {
    const std::scoped_lock guard{lock};
    // Pixels that are on the device or waiting for upload need no second decode.
    if (!textures.empty() || decoded) return;
    Bitmap image = screen.Decode(file);
    // One that does not fit is left to the first draw, which reports it.
    if (image.size != size) return;
    decoded = std::move(image);
    awaitsUpload = true;
}

void Page::MakeRoom(Screen& screen) {
    // A decode under way holds the lock; its upload makes the texture then.
    const std::unique_lock guard{lock, std::try_to_lock};
    if (guard.owns_lock() && textures.empty() && !staged) staged = screen.CreateTexture(size);
}

std::size_t Page::UploadDecoded(Screen& screen, std::size_t pixels) {
    if (!awaitsUpload) return 0;
    const std::unique_lock guard{lock, std::try_to_lock};
    if (!guard.owns_lock()) return 0;
    if (!decoded || !textures.empty()) {
        awaitsUpload = false;
        return 0;
    }

    const auto width = static_cast<std::size_t>(size.x);
    // At least one row goes up, so that a small budget still makes progress, and no more than are
    // left. With 5000 pixels and a width of 2048 that is 2 rows.
    const int rows = std::clamp(static_cast<int>(pixels / width), 1, size.y - stagedRows);
    WriteRows(screen, rows);
    if (stagedRows == size.y) {
        FinishUpload();
        // Set only here, for a page uploaded ahead. The first Use clears it, and until then the
        // page is neither halved ahead nor released.
        awaitsDraw = true;
    }
    return width * rows;
}

bool Page::HalveAhead(Screen& screen) {
    // One that has not been drawn yet may never be drawn small.
    if (!pinned || awaitsDraw || file.empty() || textures.empty() || std::ssize(textures) > kMostHalvings) {
        return false;
    }
    const std::scoped_lock guard{lock};
    textures.push_back(screen.Halve(*textures.back()));
    return true;
}

Texture& Page::Use(Screen& screen, int halvings) {
    lastUsed = Time::Frame();
    awaitsDraw = false;
    if (file.empty()) halvings = 0;
    // Needs no lock, because Decode only reads this list and never changes it.
    if (halvings < std::ssize(textures)) return *textures[halvings];

    const std::scoped_lock guard{lock};
    if (textures.empty()) Load(screen);
    while (std::ssize(textures) <= halvings) textures.push_back(screen.Halve(*textures.back()));
    // The loop stops at one texture more than the halvings asked for, so the last is the right
    // one.
    return *textures.back();
}

void Page::Load(Screen& screen) {
    if (!decoded && !file.empty()) {
        Guarded("drawing", [&] {
            decoded = screen.Decode(file);
            if (decoded->size != size) {
                decoded.reset();
                ReportFault("{} is not of its page's size", file);
            }
        });
    }
    // All zeros is transparent. A file that failed still gets a texture this way, so later draws
    // find it and do not try the file again.
    if (!decoded) decoded = {size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    // Writes only what UploadDecoded has not: with 300 of 1024 rows done, 724 remain.
    WriteRows(screen, size.y - stagedRows);
    FinishUpload();
}

void Page::WriteRows(Screen& screen, int rows) {
    if (!staged) staged = screen.CreateTexture(size);
    if (rows <= 0) return;
    const Pixel* start = decoded->pixels.data() + static_cast<std::size_t>(stagedRows) * size.x;
    staged->Write({0, stagedRows}, {size.x, rows}, start);
    stagedRows += rows;
}

void Page::FinishUpload() {
    textures.push_back(std::move(staged));
    // Back to zero for the next load, which may follow a Release.
    stagedRows = 0;
    decoded.reset();
    awaitsUpload = false;
}

std::size_t Page::Bytes() const {
    std::size_t bytes = 0;
    for (int halvings = 0; halvings < std::ssize(textures); ++halvings) {
        // Each halving quarters the bytes: a page of 2048 by 2048 takes 16 MiB, its half 4 and its
        // quarter 1.
        bytes += sizeof(Pixel) * (size.x >> halvings) * (size.y >> halvings);
    }
    return bytes;
}

void Page::Release() {
    const std::scoped_lock guard{lock};
    textures.clear();
}

}  // namespace engine
