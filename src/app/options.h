#pragma once

#include <optional>
#include <string>

namespace Korvane::Vardelle {

struct Options {
    bool developerRun = false;
    std::string saveDir;
};

/// Reads the command line. Gives nothing when it only asked for the help, which is then printed, and
/// throws with a message of one line when it is wrong.
std::optional<Options> ParseOptions(int argc, char** argv);

}  // namespace Korvane::Vardelle
