/*
 * Checks how a crew shares numbered pieces of work among its members: each index runs once, a
 * member has one piece at a time, and a failure reaches the caller without stopping the rest. The
 * counters are locals captured by reference, so Share must not return before the last piece has
 * ended.
 */
#include "engine/core/crew.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Crew, RunsEachPieceOnceOnItsMembersRoundAfterRound) {
    Crew crew{3};
    // One crew serves rounds with no pieces, with fewer pieces than members and with many more.
    for (const std::size_t pieces : {0u, 1u, 2u, 7u, 500u, 3u, 500u}) {
        std::vector<std::atomic<int>> runs(pieces);
        std::vector<std::atomic<int>> busy(static_cast<std::size_t>(crew.Members()));
        std::atomic<bool> overlapped = false;
        crew.Share(pieces, [&](std::size_t index, int member) {
            ASSERT_GE(member, 0);
            ASSERT_LT(member, crew.Members());
            // The old count is above zero if this member number is already inside another piece.
            if (busy[static_cast<std::size_t>(member)]++ > 0) overlapped = true;
            ++runs[index];
            std::this_thread::yield();
            --busy[static_cast<std::size_t>(member)];
        });
        for (std::size_t index = 0; index < pieces; ++index)
            EXPECT_EQ(runs[index], 1) << pieces << " " << index;
        EXPECT_FALSE(overlapped) << pieces;
    }
}

TEST(Crew, PassesOnTheFirstFailureOnceTheOtherPiecesHaveRun) {
    Crew crew{2};
    std::atomic<int> runs = 0;
    EXPECT_THROW(crew.Share(100,
                            [&](std::size_t index, int) {
                                ++runs;
                                // Ten pieces throw, 3, 13 and so on up to 93, yet one exception
                                // comes out and all 100 pieces run.
                                if (index % 10 == 3) throw std::runtime_error{"broken"};
                            }),
                 std::runtime_error);
    EXPECT_EQ(runs, 100);

    // And it goes on working.
    runs = 0;
    crew.Share(10, [&](std::size_t, int) { ++runs; });
    EXPECT_EQ(runs, 10);
}

TEST(Crew, WithoutHelpersTheCallerDoesAll) {
    Crew crew{0};
    std::vector<int> order;
    crew.Share(5, [&](std::size_t index, int member) {
        EXPECT_EQ(member, 0);
        // The list needs no lock, because the calling thread runs every piece, in index order.
        order.push_back(static_cast<int>(index));
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace engine
