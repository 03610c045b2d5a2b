/*
 * Turns calls to the host into lines of text, appended in the order in which they come.
 */
#include "headless/game/recording_host.h"

#include <fmt/core.h>

namespace Korvane::Vardelle {

void RecordingHost::Forget() {
    for (auto* notes : {&calls, &statistics, &attributionTokens, &log}) notes->clear();
}

void RecordingHost::ShowNative(int width, int height, int x, int y) {
    Note("ShowNative", fmt::format("{}, {}, {}, {}", width, height, x, y));
}

// A text that is present but empty still counts as given: it yields "Request(502, )" and not
// "Request(502)".
void RecordingHost::Request(int id, std::optional<std::string_view> json) {
    Note("Request", json ? fmt::format("{}, {}", id, *json) : std::to_string(id));
}

void RecordingHost::Note(std::string_view method, std::string_view arguments) {
    calls.push_back(fmt::format("{}({})", method, arguments));
}

}  // namespace Korvane::Vardelle
