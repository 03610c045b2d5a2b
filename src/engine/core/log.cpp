/*
 * Log lines reach a stderr logger only while a game is current on the thread and has its log
 * switched on. Faults take another path: they are printed first, whatever the switch says, and
 * then counted in the game's storage if there is one. Exceptions are turned into faults and end in
 * the same count.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/per_game.h"

namespace engine {
namespace {

constexpr std::size_t kFaultsKept = 50;

struct LogState {
    bool enabled = false;
    spdlog::logger logger{"vardelle", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

spdlog::level::level_enum Severity(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return spdlog::level::info;
        case Log::Level::Warning: return spdlog::level::warn;
        case Log::Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

bool Log::Enabled() {
    return GameStorage::Exists() && PerGame<LogState>().enabled;
}

void Log::SetEnabled(bool enabled) {
    PerGame<LogState>().enabled = enabled;
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (Enabled()) PerGame<LogState>().logger.log(Severity(level), fmt::vformat(format, args));
}

void ReportFault(std::string_view message) {
    std::fputs(fmt::format("fault: {}\n", message).c_str(), stderr);
    if (!GameStorage::Exists()) return;
    Faults& faults = PerGame<Faults>();
    ++faults.count;
    // The count runs on past the limit: after 60 faults it reads 60 beside 50 messages.
    if (faults.messages.size() < kFaultsKept) faults.messages.emplace_back(message);
}

void ReportException(std::string_view where) {
    try {
        // Throws the current exception again to learn its type, so this must run inside a handler;
        // with none being handled, the bare throw ends the program.
        throw;
    } catch (const std::exception& error) {
        ReportFault("{}: {}", where, error.what());
    } catch (...) {
        ReportFault("{}: unknown exception", where);
    }
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    return name ? name.get() : type.name();
}

}  // namespace engine
