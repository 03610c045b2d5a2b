#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

bool FileExists(const std::string& path);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// A file that the game keeps could not be read for a reason of the system, not of what it holds: there is
/// none, or the system does not let the game read it ("Permission denied", "Input/output error").
class CannotRead : public std::system_error {
public:
    CannotRead(int error, const std::string& path);

    /// Nothing stands where the file should be.
    bool NothingThere() const;
};

/// The whole of a file that the game keeps, read without ever waiting on what stands in its place. Throws
/// `CannotRead`, or `std::runtime_error` when that is no regular file but, say, a FIFO, which is damage.
std::string ReadStoredFile(const std::string& path);

/// Replaces the file, making its folder if need be. Whenever the program or the machine stops, the file
/// holds either its old or its new content. Throws `std::system_error` on failure, and leaves the old
/// content and no temporary file behind.
void ReplaceFile(const std::string& path, std::string_view content);

/// Why a write failed, as the system puts it ("No space left on device"), or the error's own words.
std::string WhyWriteFailed(const std::exception& error);

/// Renames a damaged file to a name beside it that is not yet taken, and returns that. Throws on failure.
std::string SetFileAside(const std::string& path);

/// Writes what a damaged file held to such a name, and returns that. Throws on failure.
std::string KeepAside(const std::string& path, std::string_view content);

}  // namespace engine
