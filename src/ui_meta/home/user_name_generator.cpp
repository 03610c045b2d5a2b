/*
 * Picks a random name from a list that is read from an XML text asset and kept for later calls.
 */
#include "ui_meta/home/user_name_generator.h"

#include <vector>

#include <pugixml.hpp>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle::UserNameGenerator {
namespace {

constexpr std::string_view kNameList = "xml_name_list";

/// The first field of each line of the root element "string".
std::vector<std::string> ReadNames() {
    // A missing asset and a malformed one both give an empty list, but here only the malformed one
    // is reported.
    const auto* list = Load<TextAsset>(kNameList);
    if (!list) return {};
    pugi::xml_document document;
    if (const auto result = document.load_string(list->text.c_str()); !result) {
        ReportFault("{}: {}", kNameList, result.description());
        return {};
    }

    std::vector<std::string> names;
    for (const std::string_view line : Split(Trim(document.child_value("string")), "\n")) {
        // A line such as "Ann,3,x" gives "Ann"; the trim also takes off a carriage return at the
        // line's end.
        names.emplace_back(Split(Trim(line), ",").front());
    }
    return names;
}

}  // namespace

std::string GenerateRandomFromConfig() {
    const std::vector<std::string>& names = Cached(ReadNames);
    return names.empty() ? "" : LookRandom().Pick(names);
}

}  // namespace Korvane::Vardelle::UserNameGenerator
