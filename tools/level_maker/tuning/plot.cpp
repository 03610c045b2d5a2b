/*
 * Builds the picture as text in one pass over the plan, which fills the points of two lines and a
 * dot for each level. X and Y place all of them and the axes, so a change of scale belongs there.
 * SVG paints later elements over earlier ones, so the order in the frame puts the mean on top.
 */
#include "level_maker/tuning/plot.h"

#include <fmt/core.h>

#include "level_maker/tuning/tuner.h"

namespace Korvane::Vardelle::LevelMaker {
namespace {

constexpr int kLevelsPerTick = 20;
/// The running mean takes in this many levels on either side.
constexpr int kMeanReach = 10;

// The four placeholders take, in order, the axes, the wanted line, the dots and the mean.
constexpr std::string_view kFrame = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 970 350" )"
                                    R"(font-family="sans-serif" font-size="12" fill="#345">
<rect width="970" height="350" fill="#fff"/>
<text x="50" y="22">Plays won by the greedy player: <tspan fill="#2196ff">each level</tspan>, <tspan
 fill="#f08a00">drawn levels</tspan>, <tspan fill="#d0304a">running mean</tspan>, <tspan
 fill="#9ab">wanted</tspan></text>
{}<polyline points="{}" fill="none" stroke="#c5d0da"/>
{}<polyline points="{}" fill="none" stroke="#d0304a" stroke-width="2"/>
</svg>
)";

int X(int level) {
    return 50 + 3 * level;
}

// SVG counts y downwards, so a rate of 1 lies at 40, 0.5 at 180 and 0 at 320.
double Y(double rate) {
    return 320 - 280 * rate;
}

std::string Point(int level, double rate) {
    return fmt::format("{},{:.0f} ", X(level), Y(rate));
}

double RateOver(const TuningTable& table, int first, int last) {
    double wins = 0;
    int plays = 0;
    // Levels with no row in the table are passed over, so near either end the mean simply covers
    // fewer levels.
    for (auto level = table.lower_bound(first); level != table.upper_bound(last); ++level) {
        wins += level->second.wins;
        plays += level->second.plays;
    }
    // Weighted by plays: 9 wins of 10 and 10 of 30 give 19 / 40 = 0.475. With no plays at all the
    // point falls on the zero line.
    return plays > 0 ? wins / plays : 0;
}

std::string Axes(int lastLevel) {
    std::string axes;
    for (int percent = 0; percent <= 100; percent += 20) {
        axes +=
            fmt::format(R"(<path d="M{0} {1:.0f}H{2}" stroke="#eee"/><text x="8" y="{1:.0f}">{3}%</text>{4})",
                        X(0), Y(percent / 100.0), X(lastLevel), percent, '\n');
    }
    for (int level = kLevelsPerTick; level <= lastLevel; level += kLevelsPerTick) {
        axes += fmt::format("<text x=\"{}\" y=\"340\" text-anchor=\"middle\">{}</text>\n", X(level), level);
    }
    return axes;
}

}  // namespace

std::string PlotWinRates(const Plan& plan, const TuningTable& table) {
    std::string wanted;
    std::string dots;
    std::string mean;
    for (const auto& [number, level] : plan) {
        wanted += Point(number, WantedWinRate(level));
        mean += Point(number, RateOver(table, number - kMeanReach, number + kMeanReach));
        dots += fmt::format("<circle cx=\"{}\" cy=\"{:.0f}\" r=\"2\" fill=\"{}\"/>\n", X(number),
                            Y(RateOver(table, number, number)), level.drawn ? "#f08a00" : "#2196ff");
    }
    // The plan's size stands for the last level's number, which takes levels numbered from 1
    // without gaps.
    return fmt::format(kFrame, Axes(static_cast<int>(plan.size())), wanted, dots, mean);
}

}  // namespace Korvane::Vardelle::LevelMaker
