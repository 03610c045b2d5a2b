#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A colour as the device takes it: red, green and blue are already multiplied by alpha. Filtering then
/// leaves no dark fringe, and an alpha of 0 adds the colour to what lies below.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in rows from the top.
struct Bitmap {
    Vec2i size;
    std::vector<Pixel> pixels;

    Pixel At(Vec2i place) const { return pixels.at(place.y * size.x + place.x); }
};

/// An image on the device. It must not outlive its screen.
class Texture {
public:
    virtual ~Texture() = default;

    /// Overwrites the part whose top-left corner is `place` with `size` pixels, in rows from the top.
    virtual void Write(Vec2i place, Vec2i size, const Pixel* pixels) = 0;
    void Write(Vec2i place, const Bitmap& image) { Write(place, image.size, image.pixels.data()); }
};

struct ScreenVertex {
    /// Pixels from the top-left corner.
    Vec2 position;
    Vec2 uv;
    Pixel color;
};

struct GlyphRequest {
    const std::string& fontFile;
    char32_t character;
    /// Both in pixels. With an outline the glyph comes thickened by that much on every side.
    int size, outline;
};

struct GlyphImage {
    /// White; empty for a blank.
    Bitmap image;
    /// The image's top-left corner as seen from the pen on the baseline, y up.
    Vec2i offset;
};

/// The outside world's display. Game code reaches it through display.h.
class Screen {
public:
    virtual ~Screen() = default;

    /// Safe on any thread. Throws when the file cannot be read.
    virtual Bitmap Decode(const std::string& file) const = 0;
    virtual GlyphImage Rasterize(const GlyphRequest& request) = 0;
    /// What `Rasterize` gives for each, in their order, perhaps on several threads at once.
    virtual std::vector<GlyphImage> RasterizeAll(std::span<const GlyphRequest> requests) {
        std::vector<GlyphImage> glyphs;
        for (const GlyphRequest& request : requests) glyphs.push_back(Rasterize(request));
        return glyphs;
    }
    /// Its pixels are undefined until they are written.
    virtual std::unique_ptr<Texture> CreateTexture(Vec2i size) = 0;
    /// A copy in which each pixel is the mean of four. It may be called in the middle of a frame.
    virtual std::unique_ptr<Texture> Halve(const Texture& texture) = 0;

    /// False when nobody would see this frame, which is then not drawn at all.
    virtual bool WantsFrame() const = 0;
    /// Sends what follows to the display or, for a post-effect, to a texture of the display's size.
    virtual void DrawToDisplay() = 0;
    virtual const Texture& DrawToTexture() = 0;
    virtual void Clear(Color color) = 0;
    /// Draws triangles, flat when `texture` is null. `opaque` ones replace what lies below.
    virtual void Draw(const Texture* texture, bool opaque, std::span<const ScreenVertex> triangles) = 0;
    /// Hands all that was drawn so far to the device.
    virtual void Flush() = 0;
    virtual void Present() = 0;

    /// The width in pixels of the whole display, not of the window.
    virtual int DisplayWidth() const = 0;
    /// Turns `Text` events, and the on-screen keyboard if there is one, on or off.
    virtual void SetTextInput(bool on) = 0;
};

}  // namespace engine
