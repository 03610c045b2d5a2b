/*
 * Packs the sprites of rendered sheets into atlas pages and writes a text index of where each one
 * lies. PackFolder cuts the cells out of the renders and groups them by atlas; Pack spreads each
 * group over shelf pages, which then write their PNG and their index lines. The pages point into
 * the group's vector of pictures, so that vector must not change between packing and writing.
 * JoinIndex runs on the finished parts and finds sprite paths that are defined twice, within a
 * folder or across folders.
 */
#include "atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <fmt/os.h>

#include "error.h"
#include "sheet.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// A limit for pages of several pictures. A single larger picture still gets its page, since
// WidthFor never goes below the widest one and an empty page takes any height.
constexpr int kLargestPage = 2048;
/// The engine draws small pictures from a page that is halved twice. They must not bleed into each other
/// there, and the page's sides must divide evenly.
constexpr int kMargin = 4, kSideStep = 4;
/// What shelves waste, as a factor on the sprites' area.
constexpr double kSlack = 1.15;

// A cell with its own copy of its pixels. The position is set by ShelfPage::TryPlace.
struct Picture {
    Cell cell;
    fs::path sheet;
    Bitmap bitmap;
    /// On its page, without the margin.
    int x = 0, y = 0;

    // The margin counts on both sides: a bitmap 64 pixels wide takes up 72.
    int OuterWidth() const { return bitmap.Width() + 2 * kMargin; }
    int OuterHeight() const { return bitmap.Height() + 2 * kMargin; }
};

// 70 becomes 72, and 72 stays as it is.
int RoundUpSide(int side) {
    return (side + kSideStep - 1) / kSideStep * kSideStep;
}

/// A page that is filled row by row with pictures that come tallest first.
class ShelfPage {
public:
    explicit ShelfPage(int widthLimit) : widthLimit(widthLimit) {}

    // Takes the first shelf with enough width left, or opens a new one below. Height is not
    // compared, because a shelf is as high as its first picture and later ones are no taller;
    // pictures in another order would overlap the next shelf. On false nothing has changed, and
    // the picture can be offered to another page.
    bool TryPlace(Picture& picture) {
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
            return candidate.used + picture.OuterWidth() <= widthLimit;
        });
        if (shelf == shelves.end()) {
            // The test for height 0 lets an empty page take any picture. Pack relies on that when
            // it ignores the result for a new page.
            if (height > 0 && height + picture.OuterHeight() > kLargestPage) return false;
            // Inserting may move the shelves, so the iterator is taken anew from the result.
            shelf = shelves.insert(shelf, {.top = height});
            height += picture.OuterHeight();
        }
        picture.x = shelf->used + kMargin;
        picture.y = shelf->top + kMargin;
        shelf->used += picture.OuterWidth();
        width = std::max(width, shelf->used);
        pictures.push_back(&picture);
        return true;
    }

    // The page is as wide as its fullest shelf, which may be less than the limit.
    void Write(const fs::path& assetDir, const fs::path& file, fmt::ostream& index) const {
        Bitmap page(RoundUpSide(width), RoundUpSide(height));
        index.print("page {} {} {}\n", file.generic_string(), page.Width(), page.Height());
        for (const Picture* picture : pictures) {
            // The position already skips the margin, so the repeated edges begin at x - 4 and y -
            // 4, still on the page.
            page.Paste(picture->bitmap, picture->x, picture->y, kMargin);
            Describe(*picture, index);
        }
        page.Write(assetDir / file);
    }

private:
    struct Shelf {
        int top = 0, used = 0;
    };

    static void Describe(const Picture& picture, fmt::ostream& index) {
        const auto& [cell, sheet, bitmap, x, y] = picture;
        const Box inked = bitmap.Inked();
        // A cell with several paths gets a line for each, all with the same pixels. The sheet must
        // stay the last field, because JoinIndex takes whatever follows the last space.
        for (const std::string& path : cell.paths) {
            index.print("sprite {} {} {} {} {} {} {} {} {} {} {} {} {:d} {}\n", path, x, y, bitmap.Width(),
                        bitmap.Height(), inked.x, inked.y, inked.width, inked.height, cell.width, cell.height,
                        fmt::join(cell.border, " "), bitmap.IsOpaque(), sheet.generic_string());
        }
    }

    int widthLimit;
    int width = 0, height = 0;
    std::vector<Shelf> shelves;
    std::vector<const Picture*> pictures;
};

/// The width at which the pictures make a roughly square page.
int WidthFor(const std::vector<Picture>& pictures) {
    double area = 0;
    int widest = 0;
    for (const Picture& picture : pictures) {
        area += picture.OuterWidth() * picture.OuterHeight();
        widest = std::max(widest, picture.OuterWidth());
    }
    // A hundred pictures of 72 x 72 cover 518400 pixels; with the slack that is 596160, whose root
    // gives a width of 772.
    return std::max(widest, std::min(static_cast<int>(std::sqrt(area * kSlack)), kLargestPage));
}

// Sorts the vector before any page points into it. The stable sort keeps pictures of equal height
// in sheet order, so the same input gives the same pages.
std::vector<ShelfPage> Pack(std::vector<Picture>& pictures) {
    std::ranges::stable_sort(pictures, std::greater{}, &Picture::OuterHeight);
    const int width = WidthFor(pictures);
    std::vector<ShelfPage> pages;
    for (Picture& picture : pictures) {
        const auto takesIt = [&](ShelfPage& page) { return page.TryPlace(picture); };
        // The search ends at the first page that accepts, so a picture is placed once, and small
        // late ones can still fill gaps in early pages.
        if (std::ranges::none_of(pages, takesIt)) pages.emplace_back(width).TryPlace(picture);
    }
    return pages;
}

// Clears the pages of an earlier bake, which may have had more of them. Files with other
// extensions stay.
void RemovePages(const fs::path& folder) {
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator{folder}) {
        if (entry.path().extension() == ".png") fs::remove(entry);
    }
}

}  // namespace

void PackFolder(std::span<const fs::path> sheets, const fs::path& workDir, const fs::path& assetDir,
                const fs::path& pageFolder) {
    std::map<std::string, std::vector<Picture>> atlases;
    for (const fs::path& file : sheets) {
        const Bitmap rendered = Bitmap::Read(workDir / file.filename().replace_extension(".png"));
        const fs::path name = file.parent_path().filename() / file.filename();
        for (const Cell& cell : Sheet::Read(file).cells) {
            const Box& box = cell.pixels;
            // ReadCell has checked the cell against the numbers in the SVG, but a width such as
            // "100%" reads as 100 there while the render has another size. Cut does not check its
            // box, so this must come first.
            if (box.x + box.width > rendered.Width() || box.y + box.height > rendered.Height()) {
                Fail(file, "its width and height must be plain numbers");
            }
            atlases[cell.atlas].push_back({cell, name, rendered.Cut(box)});
        }
    }

    RemovePages(assetDir / pageFolder);
    auto index = fmt::output_file((workDir / "part.index").string());
    // The map goes through the atlases by name, and pages count from 1 within each, as in
    // "common-1.png".
    for (auto& [name, pictures] : atlases) {
        int number = 0;
        for (const ShelfPage& page : Pack(pictures)) {
            page.Write(assetDir, pageFolder / fmt::format("{}-{}.png", name, ++number), index);
        }
    }
}

void JoinIndex(std::span<const fs::path> parts, const fs::path& index) {
    std::map<std::string, std::string> sheetOfSprite;
    std::string joined;
    for (const fs::path& part : parts) {
        std::ifstream lines{part};
        if (!lines) Fail(part, "cannot be read");
        for (std::string line; std::getline(lines, line);) {
            joined += line + '\n';
            std::string kind, path;
            std::istringstream{line} >> kind >> path;
            // Page lines are copied into the joined index like the others, but have no path to
            // check.
            if (kind != "sprite") continue;
            const std::string sheet = line.substr(line.rfind(' ') + 1);
            // On a repeated path emplace keeps the first entry, which gives the message the sheet
            // that defined it earlier.
            const auto [earlier, isNew] = sheetOfSprite.emplace(path, sheet);
            if (!isNew) Fail(sheet, "sprite \"{}\" is already defined in {}", path, earlier->second);
        }
    }
    fmt::output_file(index.string()).print("{}", joined);
}

}  // namespace bake
