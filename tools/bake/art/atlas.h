#pragma once

#include <filesystem>
#include <span>

namespace bake {

/// Packs the sprites of one folder's `sheets`, whose pictures lie in `workDir` as <sheet>.png, into pages
/// under `assetDir`/`pageFolder`. Writes the folder's part of the index to `workDir`/part.index.
void PackFolder(std::span<const std::filesystem::path> sheets, const std::filesystem::path& workDir,
                const std::filesystem::path& assetDir, const std::filesystem::path& pageFolder);

/// Joins the folders' parts into the index that the engine reads (engine/render/sprites/sprite_library.h has
/// its format). Throws when a sprite path is defined twice.
void JoinIndex(std::span<const std::filesystem::path> parts, const std::filesystem::path& index);

}  // namespace bake
