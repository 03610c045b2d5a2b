#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bitmap.h"

namespace bake {

/// One sprite of a sheet.
struct Cell {
    std::vector<std::string> paths;
    std::string atlas;
    /// On the rendered sheet.
    Box pixels;
    /// In sheet units; the border is left, top, right, bottom.
    double width = 0, height = 0;
    std::array<double, 4> border{};
};

/// An SVG file that follows docs/assets.md.
struct Sheet {
    /// Throws with what is wrong when the file does not.
    static Sheet Read(const std::filesystem::path& file);

    /// Renders it with rsvg-convert, unless `cacheDir` has the picture of the same content, and lists the
    /// files that it is made from in a Make-style `depfile`.
    void Render(const std::filesystem::path& png, const std::filesystem::path& depfile,
                const std::filesystem::path& cacheDir) const;

    std::filesystem::path file;
    double scale = 1;
    std::vector<Cell> cells;
};

}  // namespace bake
