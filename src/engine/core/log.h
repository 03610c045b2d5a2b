#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace engine {

/// The developer's log. It can be switched off; what must not go unseen is a fault (below).
namespace Log {

enum class Level { Info, Warning, Error };

bool Enabled();
void SetEnabled(bool enabled);
void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log

/// The faults of the running game. Tests and playtests fail on any that they did not ask for.
struct Faults {
    int count = 0;
    /// The first few only: a fault that repeats each frame must not eat the memory.
    std::vector<std::string> messages;
};

/// Counts something that should not have happened and writes it to stderr, log or no log.
void ReportFault(std::string_view message);

template <class First, class... Args>
void ReportFault(fmt::format_string<First, Args...> format, First&& first, Args&&... args) {
    ReportFault(fmt::vformat(format, fmt::make_format_args(first, args...)));
}

/// Reports the exception that is being handled as a fault in `where`.
void ReportException(std::string_view where);

/// Runs a callback; an exception that leaves it becomes a fault and the caller goes on.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        ReportException(where);
    }
}

/// The type's name as it is written in the source.
std::string TypeName(const std::type_info& type);

}  // namespace engine
