/*
 * Runs slow text loads on the game's own asset store and checks that they go one at a time in the
 * order asked for, and that abandoning the store drops those not yet begun. The fixture hands the
 * store a source whose work sleeps and keeps atomic counters. The tests read these counters
 * through a raw pointer, as the work may run on another thread.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/assets/asset_store.h"
#include "engine/core/per_game.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

/// Texts whose slow part takes a while and counts how many of it run at once.
class SlowTexts final : public AssetSource {
public:
    const Asset* Find(std::string_view /*path*/) override { return nullptr; }

    std::function<void()> BackgroundWork(std::string_view /*path*/, bool /*keepInMemory*/) override {
        return [this] {
            const int together = ++running;
            mostAtOnce = std::max(mostAtOnce.load(), together);
            std::this_thread::sleep_for(std::chrono::milliseconds{30});
            --running;
            ++finished;
        };
    }

    std::atomic<int> running = 0, mostAtOnce = 0, finished = 0;
};

class BackgroundLoads : public testing::Test {
protected:
    BackgroundLoads() {
        auto source = std::make_unique<SlowTexts>();
        // The pointer is fetched before the move gives the source to the store, and holds only as
        // long as the store keeps it.
        texts = source.get();
        PerGame<AssetStore>().SetSource(AssetType::Text, std::move(source));
    }

    TestEngine game;
    SlowTexts* texts;
};

TEST_F(BackgroundLoads, RunOneAfterAnotherInTheOrderAskedFor) {
    const auto first = LoadInBackground("first", AssetType::Text);
    const auto second = LoadInBackground("second", AssetType::Text);
    const auto third = LoadInBackground("third", AssetType::Text);
    const auto start = std::chrono::steady_clock::now();
    // The time limit ends the loop if a load never completes, and the check after it then fails.
    while (!third->done && std::chrono::steady_clock::now() - start < std::chrono::seconds{10}) {
        game.Step();
        EXPECT_TRUE(!third->done || second->done);
        EXPECT_TRUE(!second->done || first->done);
    }
    EXPECT_TRUE(third->done);
    EXPECT_EQ(texts->mostAtOnce, 1);
}

TEST_F(BackgroundLoads, ThoseNotStartedAreDroppedWhenTheGameEnds) {
    for (const char* path : {"first", "second", "third"}) LoadInBackground(path, AssetType::Text);
    PerGame<AssetStore>().Abandon();
    // One piece may have begun before the call and may end, but none may still be running when
    // Abandon returns.
    EXPECT_LE(texts->finished, 1);
    EXPECT_EQ(texts->running, 0);
}

}  // namespace
}  // namespace engine
