#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

/// Whole pixels, from the top-left corner.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture with straight alpha. Reading and writing throw on failure.
class Bitmap {
public:
    struct Rgba {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    static Bitmap Read(const std::filesystem::path& file);
    void Write(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }

    Bitmap Cut(Box box) const;
    /// Copies `source` to (x, y) and repeats its edges `margin` pixels outwards, so that filtering at an
    /// edge never meets a neighbour.
    void Paste(const Bitmap& source, int x, int y, int margin);

    /// The least box that holds all that is not fully transparent, and one pixel more for the filter.
    Box Inked() const;
    bool IsOpaque() const;

private:
    Rgba& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    int width, height;
    std::vector<Rgba> pixels;
};

}  // namespace bake
