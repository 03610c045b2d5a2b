#pragma once

#include <string>

namespace Korvane::Vardelle::UserNameGenerator {

/// A random name for a teammate, from the text asset "xml_name_list". Empty when that lists none.
std::string GenerateRandomFromConfig();

}  // namespace Korvane::Vardelle::UserNameGenerator
