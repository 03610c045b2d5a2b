/*
 * Opens the rank panel and plays the host's part, answering its requests with rows as JSON text.
 * What the panel shows is read back as words and pictures. The panel asks the host only when the
 * player's disableRank is false, which the later tests set before opening it.
 */
#include "engine/ui/image.h"
#include "host/sdk_json.h"
#include "ui_meta/stage.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view kConnect = "PanelRank/Content/GoogleConnect/Button";

// The rows travel as a string inside the message, so they are JSON within JSON. The step gives the
// panel a frame to show them.
void Answer(TestGame& game, int request, std::string rows) {
    game.HostSends("OnSDKMessage", SdkJson::Write({request, 0, "high_level", std::move(rows)}));
    game.Step();
}

SceneObject& RankList() {
    return ObjectAt("PanelRank/Content/Scroll View/Viewport/Content");
}

// Collects the sprites in row order as pointers, so two lists are equal only if each row has the
// very same sprite.
std::vector<const Sprite*> Heads() {
    std::vector<const Sprite*> heads;
    for (const auto& row : RankList().Children()) heads.push_back(row->Find<Image>("ImageHead")->sprite);
    return heads;
}

TEST(Rank, AsksForNothingWhileItIsSwitchedOff) {
    TestGame game;
    // Drops the calls made at the start of the game, so that the empty list below speaks for the
    // panel and its button alone.
    game.host.Forget();
    OpenPanel(game, UIType::Rank);
    Click(game, kConnect);
    EXPECT_TRUE(FindObject("ImageComingSoon"));
    EXPECT_THAT(game.host.calls, IsEmpty());
}

TEST(Rank, ShowsTheHostsLatestRowsAndSkipsABadOne) {
    TestGame game;
    game.Player().disableRank = false;
    game.host.Forget();
    OpenPanel(game, UIType::Rank);
    Click(game, kConnect);
    // The order of the three requests matters. Their remaining arguments are left open.
    EXPECT_THAT(game.host.calls,
                ElementsAre(StartsWith("Request(41"), StartsWith("Request(402"), StartsWith("Request(401")));
    EXPECT_TRUE(FindObject("ImageLoading"));

    Answer(game, 401, R"([{"userName": "Old", "rank": "1", "score": "5", "playerId": "o"}])");
    // A later answer to the same request replaces the earlier one, so "Old" disappears. The rank
    // "4th" is no number and costs only its own row; the rows around it stay.
    Answer(game, 401, R"([{"userName": "Ann", "rank": "3", "score": "90", "playerId": "a"},
                          {"userName": "Bad", "rank": "4th", "score": "80", "playerId": "b"},
                          {"userName": "Cy", "rank": "5", "score": "2000000000", "playerId": "c"}])");
    Answer(game, 402, R"({"userName": "Me", "rank": "77", "score": "12", "playerId": "m"})");

    // The last number of a row is three times the score: 90 gives 270. For 2000000000 it is
    // 6000000000, more than a 32-bit int can hold. Rank 3 has a picture instead of a word, which
    // is why Ann's row starts with the name.
    EXPECT_THAT(WordsIn(RankList()),
                ElementsAre("Ann", "Level", "90", "270", "5", "Cy", "Level", "2000000000", "6000000000"));
    EXPECT_TRUE(RankList().Child(0)->Find("Rank/Image3")->IsActive());
    EXPECT_THAT(WordsIn(ObjectAt("PlayerRankData")), ElementsAre("77", "You", "Level", "12", "36"));
}

TEST(Rank, ADeveloperSeesTheSampleAndEachPlayerKeepsAHead) {
    TestGame game{{.engine = {.developerRun = true}}};
    game.Player().disableRank = false;
    OpenPanel(game, UIType::Rank);
    Click(game, kConnect);
    const std::vector<const Sprite*> heads = Heads();
    // No answer was sent, so these 20 rows are the sample of a developer run.
    EXPECT_EQ(heads.size(), 20u);

    // The panel is closed and opened again; a head picked at random on each opening would fail the
    // comparison.
    UIManager::Instance().HidePanel(UIType::Rank, true);
    OpenPanel(game, UIType::Rank);
    EXPECT_EQ(Heads(), heads);
}

}  // namespace
}  // namespace Korvane::Vardelle
