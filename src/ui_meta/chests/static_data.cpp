/*
 * Expands a few row ranges into a table of star chests, sorted by index, and looks a chest up in
 * it by binary search.
 */
#include "ui_meta/chests/static_data.h"

#include <algorithm>

#include "engine/core/per_game.h"

namespace Korvane::Vardelle::StaticData {
namespace {

/// Neighbouring rows that are alike.
struct Rows {
    int firstIndex, lastIndex;
    int requiredStar;
    const char* prize;
};

// The ranges must ascend without overlapping, or the search breaks. Index 4 has no row, so it is
// served by row 5 and asks for 60 stars; 46 falls back to row 45.
constexpr Rows kRows[] = {{0, 1, 20, "Coin"}, {2, 3, 40, "InfiniteLife"}, {5, 45, 60, "InfiniteLife"}};

std::vector<StarTaskInfo> MakeStarTaskDatas() {
    std::vector<StarTaskInfo> table;
    for (const Rows& rows : kRows) {
        for (int index = rows.firstIndex; index <= rows.lastIndex; ++index) {
            table.push_back({index, rows.requiredStar, {"Hammer", "BeforeSame", rows.prize}});
        }
    }
    return table;
}

}  // namespace

const StarTaskInfo& StarTaskAt(int starTaskLevel) {
    const std::vector<StarTaskInfo>& starTaskDatas = engine::Cached(MakeStarTaskDatas);
    const auto row = std::ranges::lower_bound(starTaskDatas, starTaskLevel, {}, &StarTaskInfo::index);
    return row == starTaskDatas.end() ? starTaskDatas.back() : *row;
}

}  // namespace Korvane::Vardelle::StaticData
