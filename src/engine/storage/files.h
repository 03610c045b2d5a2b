#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool FileExists(const std::string& path);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file, making its folder if need be. Whenever the program or the machine stops, the file
/// holds either its old or its new content. Throws `std::system_error` and leaves the old on failure.
void ReplaceFile(const std::string& path, std::string_view content);

/// Renames a damaged file to a name that is not yet taken, and returns that. Throws on failure.
std::string SetFileAside(const std::string& path);

}  // namespace engine
