/*
 * Turns the command line into the run's options with CLI11, which writes each value straight into
 * the result. The save folder's default is worked out only after parsing, and only when none was
 * named. A bad command line and a missing home folder both leave as a std::runtime_error.
 */
#include "app/options.h"

#include <cstdlib>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Korvane::Vardelle {
namespace {

std::string UserDataDir() {
    // A relative or empty XDG_DATA_HOME is passed over for HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string{home} + "/.local/share";
    throw std::runtime_error("there is no home folder to save in; name one with --save-dir");
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    CLI::App parser{"Vardelle, a match-3 puzzle game on a coral reef", "vardelle"};
    parser.add_flag("--dev", options.developerRun, "A developer run: the log, developer keys and controls");
    parser
        .add_option("--save-dir", options.saveDir,
                    "Where progress is kept (default: $XDG_DATA_HOME/vardelle, or ~/.local/share/vardelle)")
        ->type_name("DIR")
        // A script that passes a variable that is not set would otherwise play on the player's own save.
        ->check([](const std::string& folder) { return folder.empty() ? "the folder's name is empty" : ""; });
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it has to be caught first.
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
    // With --save-dir given, neither variable need be set.
    if (!parser.count("--save-dir")) options.saveDir = UserDataDir() + "/vardelle";
    return options;
}

}  // namespace Korvane::Vardelle
