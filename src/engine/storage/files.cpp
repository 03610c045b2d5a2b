#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fmt/core.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File Open(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

void WriteAndSync(const std::string& path, std::string_view content) {
    File file = Open(path, "wb");
    const bool written =
        file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 && std::fclose(file.release()) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + path);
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
