/*
 * Reads SVG sheets into sprite cells and has rsvg-convert render them to PNG. Sheet::Read finds
 * the elements with a data-sprite attribute, and ReadCell checks each one and turns its place into
 * pixels. Render gathers the included files, looks in the cache under a hash of all their content,
 * renders only when nothing is there, and writes a depfile. Both sides use the sheet's scale, so
 * the cells' pixel boxes fit the rendered picture.
 */
#include "sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>

#include <fmt/os.h>
#include <pugixml.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "error.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// For sprites where neither the group nor the root names an atlas.
constexpr const char* kCommonAtlas = "common";

pugi::xml_document Parse(const fs::path& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (!result) Fail(file, "{} at byte {}", result.description(), result.offset);
    return document;
}

template <class T>
std::vector<T> Words(const char* text) {
    // Splits at white space and stops at the first word that is not a T: "1 2 x 4" gives two
    // numbers, which the count of a border then rejects.
    std::istringstream stream{text};
    return {std::istream_iterator<T>{stream}, {}};
}

// Needs the sheet's file for messages and its scale for pixels, so both must be set before.
Cell ReadCell(const Sheet& sheet, pugi::xml_node group) {
    const pugi::xml_node root = group.root().child("svg");
    const char* name = group.attribute("data-sprite").value();
    const auto require = [&](bool holds, const char* rule) {
        if (!holds) Fail(sheet.file, "sprite \"{}\" {}", name, rule);
    };
    require(group.parent() == root && std::string_view{group.name()} == "g",
            "must be a <g> directly under the root");

    double x = 0, y = 0;
    if (const std::string_view transform = group.attribute("transform").value(); !transform.empty()) {
        // Stays 0 unless the closing bracket has matched too, and the comparison with the length
        // then rejects anything after it. "translate(10 20)" sets it to 16, the whole text;
        // "translate(10)" is refused.
        int used = 0;
        std::sscanf(transform.data(), "translate(%lf%*[ ,]%lf)%n", &x, &y, &used);
        require(used == std::ssize(transform), "may have no transform but translate(x y)");
    }

    // With no child this is a null node, whose empty name fails the check for a <rect> below.
    const pugi::xml_node rect = group.first_child();
    Cell cell{
        .paths = Words<std::string>(name),
        .atlas =
            group.attribute("data-atlas").as_string(root.attribute("data-atlas").as_string(kCommonAtlas)),
        .width = rect.attribute("width").as_double(),
        .height = rect.attribute("height").as_double()};
    require(!cell.paths.empty(), "needs a path");
    require(std::string_view{rect.name()} == "rect" && rect.attribute("x").as_double() == 0 &&
                rect.attribute("y").as_double() == 0,
            "must begin with the <rect> of its cell, at its origin");
    require(x >= 0 && y >= 0 && x + cell.width <= root.attribute("width").as_double() &&
                y + cell.height <= root.attribute("height").as_double(),
            "reaches out of the sheet");

    const auto toPixels = [&](double units) { return static_cast<int>(std::lround(units * sheet.scale)); };
    // The size is the difference of rounded edges, not a rounded size, so that neighbours meet
    // with no gap or overlap. At scale 1.5 a cell from 1 to 2 covers pixels 2 to 3, and the next
    // one starts at 3; rounding its width of 1.5 would give 2 and run into it.
    cell.pixels = {toPixels(x), toPixels(y), toPixels(x + cell.width) - toPixels(x),
                   toPixels(y + cell.height) - toPixels(y)};
    // A cell that is narrower than a pixel can round to nothing.
    require(cell.pixels.width > 0 && cell.pixels.height > 0, "has an empty cell");

    // Without the attribute all four borders stay 0.
    if (const pugi::xml_attribute attribute = group.attribute("data-border")) {
        const auto border = Words<double>(attribute.value());
        require(border.size() == cell.border.size(), "needs four numbers in data-border");
        require(border[0] + border[2] <= cell.width && border[1] + border[3] <= cell.height,
                "has borders that are larger than its cell");
        std::ranges::copy(border, cell.border.begin());
    }
    return cell;
}

void CollectIncludes(const fs::path& file, std::set<fs::path>& into) {
    const pugi::xml_document document = Parse(file);
    for (const pugi::xpath_node& include : document.select_nodes("//*[name() = 'xi:include']")) {
        const fs::path included = file.parent_path() / include.node().attribute("href").value();
        // Paths are relative to the file that includes them. One that is already in the set is not
        // followed again.
        if (into.insert(included).second) CollectIncludes(included, into);
    }
}

// Takes the words by value, since the argument array points into them and needs mutable text. It
// must end with a null pointer.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // The status is 0 only after a normal exit with code 0, so a child killed by a signal counts
    // as a failure.
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// A name that changes with the content of any of the files.
std::string ContentKey(const std::set<fs::path>& files) {
    // The set is sorted, so the same files are always joined in the same order. The scale needs no
    // place in the key, being part of the sheet's own text.
    std::ostringstream content;
    for (const fs::path& file : files) content << std::ifstream{file}.rdbuf();
    return fmt::format("{:016x}", std::hash<std::string>{}(content.str()));
}

void RenderWithRsvg(const Sheet& sheet, const fs::path& png) {
    // Every filter takes buffers of the sheet's size. Keeping them on the heap halves the time.
    const std::string keepMemory =
        "GLIBC_TUNABLES=glibc.malloc.mmap_max=0:glibc.malloc.trim_threshold=2000000000";
    // Going through env sets the variables for the child alone.
    if (!Run({"env", keepMemory, "RAYON_NUM_THREADS=1", "rsvg-convert", "--zoom",
              fmt::format("{}", sheet.scale), "--output", png, sheet.file})) {
        Fail(sheet.file, "rsvg-convert failed");
    }
}

/// A path as a word of a depfile.
std::string Escaped(const fs::path& path) {
    std::string word;
    for (const char letter : path.string()) word += letter == ' ' ? "\\ " : std::string{letter};
    return word;
}

}  // namespace

Sheet Sheet::Read(const fs::path& file) {
    const pugi::xml_document document = Parse(file);
    const pugi::xpath_node_set groups = document.select_nodes("//*[@data-sprite]");
    Sheet sheet{.file = file};
    // A file without sprites needs no data-scale and keeps the scale of 1.
    if (groups.empty()) return sheet;

    // A missing attribute reads as 0 and is refused as well.
    sheet.scale = document.child("svg").attribute("data-scale").as_double();
    if (sheet.scale <= 0) Fail(file, "the root needs a data-scale above 0");
    for (const pugi::xpath_node& group : groups) sheet.cells.push_back(ReadCell(sheet, group.node()));
    return sheet;
}

void Sheet::Render(const fs::path& png, const fs::path& depfile, const fs::path& cacheDir) const {
    // The sheet itself counts as a source, for the key and for the depfile.
    std::set<fs::path> sources{file};
    CollectIncludes(file, sources);

    const fs::path cached = cacheDir / fmt::format("{}-{}.png", file.stem().string(), ContentKey(sources));
    if (!fs::exists(cached)) {
        fs::create_directories(cacheDir);
        // Another build may be at the same sheet, and must never find half a file.
        const fs::path unfinished = fmt::format("{}.{}", cached.string(), getpid());
        RenderWithRsvg(*this, unfinished);
        // Both names lie in the cache folder, so the rename swaps the picture in as one step. The
        // process id keeps two builds from writing to the same unfinished file.
        fs::rename(unfinished, cached);
    }
    fs::create_directories(png.parent_path());
    fs::copy_file(cached, png, fs::copy_options::overwrite_existing);

    auto out = fmt::output_file(depfile.string());
    // One rule: the picture depends on the sheet and on all that it includes.
    out.print("{}:", Escaped(png));
    for (const fs::path& source : sources) out.print(" {}", Escaped(source));
    out.print("\n");
}

}  // namespace bake
