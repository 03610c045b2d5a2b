#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File Open(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

/// Closes the file descriptor that it holds.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }
    /// Whether the close went through; some file systems report a failed write only then.
    bool Close() { return close(std::exchange(number, -1)) == 0; }

private:
    int number;
};

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t size = write(file, content.data(), content.size());
        if (size < 0 && errno != EINTR) return false;
        if (size > 0) content.remove_prefix(static_cast<std::size_t>(size));
    }
    return true;
}

void WriteAndSync(const std::string& path, std::string_view content) {
    // Whatever file has the draft's name is left from an earlier write, or is something on which an open
    // would wait, such as a FIFO.
    unlink(path.c_str());
    Descriptor file{open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
    const bool written =
        file.IsOpen() && WriteAll(file.Number(), content) && fsync(file.Number()) == 0 && file.Close();
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + path);
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "of an unknown kind";
}

std::runtime_error NotAFile(const std::string& path, mode_t mode) {
    return std::runtime_error(fmt::format("{} is {}, not a regular file", path, KindOf(mode)));
}

std::string AsideName(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    return aside;
}

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code unreachable;
    return fs::exists(path, unreachable);
}

std::optional<std::string> ReadFile(const std::string& path) {
    const File file = Open(path, "rb");
    if (!file) return std::nullopt;

    std::string content;
    std::array<char, 16384> block;
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), file.get())) {
        content.append(block.data(), size);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

CannotRead::CannotRead(int error, const std::string& path)
    : std::system_error(error, std::generic_category(), "cannot read " + path) {}

bool CannotRead::NothingThere() const {
    return code() == std::errc::no_such_file_or_directory || code() == std::errc::not_a_directory;
}

std::string ReadStoredFile(const std::string& path) {
    // What is no regular file is not opened at all where that can be helped: opening a device may do
    // something of its own, and a socket cannot be opened.
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) throw NotAFile(path, status.st_mode);
    // In case it has changed since: without O_NONBLOCK, an open of a FIFO waits for a writer that may never
    // come.
    Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (!file.IsOpen()) throw CannotRead(errno, path);
    if (fstat(file.Number(), &status) != 0) throw CannotRead(errno, path);
    if (!S_ISREG(status.st_mode)) throw NotAFile(path, status.st_mode);

    std::string content;
    std::array<char, 16384> block;
    for (;;) {
        const ssize_t size = read(file.Number(), block.data(), block.size());
        if (size == 0) return content;
        if (size < 0 && errno != EINTR) throw CannotRead(errno, path);
        if (size > 0) content.append(block.data(), static_cast<std::size_t>(size));
    }
}

void ReplaceFile(const std::string& path, std::string_view content) {
    if (const fs::path folder = fs::path{path}.parent_path(); !folder.empty()) fs::create_directories(folder);
    const std::string draft = path + ".tmp";
    try {
        WriteAndSync(draft, content);
        fs::rename(draft, path);
    } catch (...) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

std::string WhyWriteFailed(const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    return system ? system->code().message() : error.what();
}

std::string SetFileAside(const std::string& path) {
    std::string aside = AsideName(path);
    fs::rename(path, aside);
    return aside;
}

std::string KeepAside(const std::string& path, std::string_view content) {
    std::string aside = AsideName(path);
    ReplaceFile(aside, content);
    return aside;
}

}  // namespace engine
