/*
 * Turns outcomes into text: a line for one play and a closing line with the totals. Totals counts
 * plays by outcome and adds up frames, from which Describe works out the speed.
 */
#include "playtest/report.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "headless/headless_runtime.h"

namespace Korvane::Vardelle::Playtest {
namespace {

// Indexed by the value of an Outcome, so the order must follow that enum, with a name for each
// count in Totals.
constexpr std::array kOutcomeNames{"won", "lost", "stuck", "fault", "rejected"};

}  // namespace

std::string_view NameOf(Outcome outcome) {
    return kOutcomeNames.at(static_cast<std::size_t>(outcome));
}

std::string Describe(const PlayRequest& request, const PlayResult& result) {
    return fmt::format("level={} seed={} result={} moves={} score={} stars={} frames={}", request.name,
                       request.seed, NameOf(result.outcome), result.moves, result.score, result.stars,
                       result.frames);
}

void Totals::Add(const PlayResult& result) {
    Add(result.outcome);
    AddFrames(result.frames);
}

std::string Totals::Describe() const {
    std::string line = fmt::format("plays={}", std::accumulate(counts.begin(), counts.end(), 0));
    for (std::size_t outcome = 0; outcome < counts.size(); ++outcome) {
        line += fmt::format(" {}={}", kOutcomeNames[outcome], counts[outcome]);
    }
    // At least one clock tick is assumed, so that a very short run does not divide by zero.
    const double processorSeconds =
        static_cast<double>(std::max<std::clock_t>(std::clock() - start, 1)) / CLOCKS_PER_SEC;
    const double gameSeconds = static_cast<double>(frames) * engine::HeadlessRuntime::kFrameSeconds;
    // 3000 seconds of game in 20 of processor time print as speed=150.
    return fmt::format("{} speed={:.0f}", line, gameSeconds / processorSeconds);
}

}  // namespace Korvane::Vardelle::Playtest
