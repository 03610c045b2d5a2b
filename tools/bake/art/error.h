#pragma once

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

namespace bake {

/// Ends the bake with a message about `file`.
template <class... Args>
[[noreturn]] void Fail(const std::filesystem::path& file, fmt::format_string<Args...> format,
                       Args&&... args) {
    throw std::runtime_error(file.string() + ": " + fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace bake
