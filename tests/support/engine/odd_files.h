#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace engine {

/// Something that is no regular file, made where a file of the game's should be, as a player's system can
/// leave it.
struct NotAFile {
    /// As the game names it.
    const char* kind;
    std::filesystem::file_type type;
    void (*make)(const std::string& path);
};

/// A FIFO, a socket and a folder.
std::span<const NotAFile> NotFiles();

/// Makes `path` a link to a regular file that the system has, every read of which fails with an
/// input/output error, as a failing disk's does. It needs no rights that a test lacks.
void MakeUnreadable(const std::string& path);

}  // namespace engine
