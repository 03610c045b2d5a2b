/*
 * Reads and writes PNG files through libpng's simplified interface and does the pixel work of
 * atlas packing. The pixels lie row after row with no padding, so the whole buffer can be handed
 * to libpng with a row stride of 0. Cut and Paste do not check their bounds; the caller must keep
 * the boxes inside.
 */
#include "bitmap.h"

#include <algorithm>

#include <png.h>

#include "error.h"

namespace bake {

Bitmap Bitmap::Read(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, file.c_str())) Fail(file, "{}", png.message);
    // Set between the two calls: the first yields the size, and the second converts to this
    // format, which matches Rgba's four bytes.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        Fail(file, "{}", png.message);
    }
    return bitmap;
}

void Bitmap::Write(const std::filesystem::path& file) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        Fail(file, "{}", png.message);
    }
}

Bitmap Bitmap::Cut(Box box) const {
    Bitmap part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) std::copy_n(&At(box.x, box.y + y), box.width, &part.At(0, y));
    return part;
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int margin) {
    for (int row = -margin; row < source.height + margin; ++row) {
        for (int column = -margin; column < source.width + margin; ++column) {
            // With a width of 10 and a margin of 4, columns -4 to -1 repeat column 0, and 10 to 13
            // repeat column 9.
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
        }
    }
}

Box Bitmap::Inked() const {
    // The box starts inside out, so a picture with no visible pixel ends with left above right and
    // gives an empty box.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            // Right and bottom are exclusive: a lone pixel at x = 5 gives 4 to 7, a width of 3.
            right = std::max(right, std::min(x + 2, width));
            bottom = std::max(bottom, std::min(y + 2, height));
        }
    }
    return left < right ? Box{left, top, right - left, bottom - top} : Box{};
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Rgba pixel) { return pixel.a == 255; });
}

}  // namespace bake
