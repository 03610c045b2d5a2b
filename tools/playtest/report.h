#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>

#include "playtest/play.h"

namespace Korvane::Vardelle::Playtest {

/// "won", "stuck", ...
std::string_view NameOf(Outcome outcome);

/// "level=12 seed=1 result=won moves=18 score=21400 stars=3 frames=3120"
std::string Describe(const PlayRequest& request, const PlayResult& result);

/// The closing line of a run, and its exit status.
class Totals {
public:
    void Add(const PlayResult& result);
    /// For a run whose frames are not all spent inside its plays.
    void Add(Outcome outcome, int plays = 1) { counts.at(static_cast<std::size_t>(outcome)) += plays; }
    void AddFrames(std::int64_t more) { frames += more; }

    /// "plays=1 won=1 lost=0 stuck=0 fault=0 rejected=0 speed=140". The speed is game time over the
    /// processor time since this was made.
    std::string Describe() const;

    /// Whether anything was stuck or at fault.
    bool Failed() const { return Count(Outcome::Stuck) + Count(Outcome::Fault) > 0; }
    int Count(Outcome outcome) const { return counts[static_cast<std::size_t>(outcome)]; }

private:
    std::array<int, 5> counts{};
    std::int64_t frames = 0;
    std::clock_t start = std::clock();
};

}  // namespace Korvane::Vardelle::Playtest
