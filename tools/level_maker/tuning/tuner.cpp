#include "level_maker/tuning/tuner.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "playtest/play.h"
#include "shell/player/game_data_manager.h"

namespace Korvane::Vardelle::LevelMaker {
namespace {

constexpr int kLastGentleLevel = 20;
constexpr double kGentleWinRate = 0.9;
constexpr double kWinRateAfterGentle = 0.8;
constexpr double kLastWinRate = 0.38;
constexpr double kLowestWinRate = 0.3;
/// By the last digit of the level's number: every fifth level is hard, and the one after it a rest.
constexpr std::array kWave{-0.18, 0.17, 0.08, 0.0, -0.05, -0.13, 0.14, 0.05, 0.0, -0.07};

/// What limits a play, in moves or in seconds.
struct LimitScale {
    /// No level gets less.
    int least;
    /// The search for a grade aims at `best`, and ends between these two.
    int shortest;
    int longest;
    int best;
    /// What trial plays get, so that one play tells how it would have ended with any smaller limit.
    int ample;
    int step;
};
constexpr LimitScale kMoves{15, 19, 33, 24, 45, 1};
constexpr LimitScale kSeconds{45, 60, 130, 90, 170, 5};
/// The clock runs while the targets are announced.
constexpr int kOpeningSeconds = 4;

constexpr int kProbeSeeds = 8;
constexpr int kMostSearches = 5;
constexpr int kFirstUnseenSeed = 1001;

/// Roughly what bonus time makes of each move or second that is left.
constexpr int kBonusPerLeftover = 1500;
constexpr int kHighestThreeStars = 20000;
constexpr int kScoreStep = 500;

const LimitScale& ScaleOf(const PlannedLevel& level) {
    return level.IsTimed() ? kSeconds : kMoves;
}

Playtest::PlayResult PlayOnce(const PlannedLevel& level, const Tuning& tuning, int seed) {
    Playtest::PlayResult result = Playtest::Play({.level = level.number,
                                                  .text = MakeLevel(level, tuning),
                                                  .seed = static_cast<std::uint64_t>(seed),
                                                  .skipsBonusTime = true});
    if (!result.problem.empty()) {
        fmt::print(stderr, "level {} grade {} seed {}: {}\n", level.number, tuning.grade, seed,
                   result.problem);
    }
    return result;
}

/// Plays of one level at one grade, with an ample limit.
class Trials {
public:
    Trials(const PlannedLevel& level, int grade) : level(level), grade(grade) {}

    void PlayUpTo(int seeds) {
        const LimitScale& scale = ScaleOf(level);
        while (std::ssize(trials) < seeds) {
            const auto result = PlayOnce(level, {grade, scale.ample}, static_cast<int>(trials.size()) + 1);
            const int needed =
                level.IsTimed() ? static_cast<int>(result.seconds) + kOpeningSeconds : result.moves;
            trials.push_back(
                {result.outcome == Playtest::Outcome::Won ? needed : scale.ample + 1, result.score});
        }
        std::ranges::sort(trials, {}, &Trial::needed);
    }

    /// The smallest limit that gives the wanted win rate. Beyond the ample one when there is none.
    int NeededLimit() const {
        const auto wins = std::lround(WantedWinRate(level) * static_cast<double>(trials.size()));
        return trials.at(std::max(wins, 1L) - 1).needed;
    }

    /// By how many grades the level should change for its limit to be the best one.
    double GradesOff() const {
        const LimitScale& scale = ScaleOf(level);
        const int needed = NeededLimit();
        // Where even the ample limit is too short, nothing says by how much.
        const double ratio = needed > scale.ample ? 0.45 : static_cast<double>(scale.best) / needed;
        return std::log(ratio) / std::log(kGradeStep);
    }

    TunedLevel Result() const {
        const LimitScale& scale = ScaleOf(level);
        const int rounded = (NeededLimit() + scale.step - 1) / scale.step * scale.step;
        const int limit = std::clamp(rounded, scale.least, scale.ample);

        std::vector<int> scores;
        for (const Trial& trial : trials) {
            if (trial.needed <= limit) {
                scores.push_back(trial.score + (limit - trial.needed) * kBonusPerLeftover);
            }
        }
        std::ranges::sort(scores);
        const int median = scores.empty() ? kHighestThreeStars : scores[scores.size() / 2];
        return {{grade, limit, std::min(median / kScoreStep * kScoreStep, kHighestThreeStars)},
                static_cast<int>(scores.size()),
                static_cast<int>(trials.size())};
    }

private:
    struct Trial {
        int needed;
        int score;
    };

    const PlannedLevel& level;
    int grade;
    std::vector<Trial> trials;
};

}  // namespace

double WantedWinRate(const PlannedLevel& level) {
    if (level.drawn) return kGentleWinRate;
    const double progress = static_cast<double>(level.number - kLastGentleLevel) /
                            (GameDataManager::totalLevelNum - kLastGentleLevel);
    const double trend = std::lerp(kWinRateAfterGentle, kLastWinRate, progress);
    return std::clamp(trend + kWave[level.number % kWave.size()], kLowestWinRate, kGentleWinRate);
}

TunedLevel Tune(const PlannedLevel& level, int grade, int seeds) {
    const LimitScale& scale = ScaleOf(level);
    const auto fits = [&scale](const Trials& trials) {
        return trials.NeededLimit() >= scale.shortest && trials.NeededLimit() <= scale.longest;
    };

    // A few seeds are enough to rule a grade out; only one that seems to fit is given them all.
    std::map<int, Trials> tried;
    int easiest = level.drawn ? 0 : kEasiestGrade;
    int hardest = level.drawn ? 0 : kHardestGrade;
    for (int search = 0; search < kMostSearches && easiest <= hardest; ++search) {
        grade = std::clamp(grade, easiest, hardest);
        Trials& trials = tried.try_emplace(grade, level, grade).first->second;
        trials.PlayUpTo(kProbeSeeds);
        if (fits(trials)) trials.PlayUpTo(seeds);
        if (fits(trials)) return trials.Result();

        const int change = static_cast<int>(std::lround(trials.GradesOff()));
        (change > 0 ? easiest : hardest) = grade + (change > 0 ? 1 : -1);
        grade += change;
    }

    // Of equally bad grades this is the easiest.
    Trials& nearest = std::ranges::min_element(tried, {}, [](const auto& entry) {
                          return std::abs(entry.second.GradesOff());
                      })->second;
    nearest.PlayUpTo(seeds);
    return nearest.Result();
}

TunedLevel Measure(const PlannedLevel& level, const Tuning& tuning, int seeds) {
    TunedLevel measured{tuning, 0, seeds};
    for (int seed = kFirstUnseenSeed; seed < kFirstUnseenSeed + seeds; ++seed) {
        measured.wins += PlayOnce(level, tuning, seed).outcome == Playtest::Outcome::Won;
    }
    return measured;
}

}  // namespace Korvane::Vardelle::LevelMaker
