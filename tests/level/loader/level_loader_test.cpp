/*
 * Tests what carries over from one load to the next: the current level, the spawn weights in
 * RatioMgr and the values a later level inherits. The fixture starts the test engine, loads the
 * sheets and drives the LevelLoader by storing a text under a number and then loading that number.
 * A stored text stays available, so LoadLevel alone replays it. Shares shows what a load did to
 * the weights.
 */
#include "level/loader/level_loader.h"

#include "level/level_texts.h"
#include "level/spawn/ratio_manager.h"
#include "shell/config/tables/sheets.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {
namespace {

using namespace level_texts;
using enum ItemType;
using testing::ElementsAre;
using testing::Pair;

class Loader : public testing::Test {
protected:
    // The body runs after the members are set up, so the engine exists before the sheets are
    // loaded.
    Loader() { Deserializer::Deserialize(SerializableSet::Load()); }

    bool Load(int number, const LevelText& text) {
        loader.SetLevelText(number, text);
        return loader.LoadLevel(number);
    }

    /// How often each kind stands in the spawners' draw list.
    static std::map<ItemType, int> Shares(bool inBonusTime = false) {
        std::map<ItemType, int> shares;
        for (const ItemType kind : RatioMgr::GetInstance().ItemTypeGenerateRatioList(inBonusTime)) {
            ++shares[kind];
        }
        return shares;
    }

    TestEngine runtime;
    LevelLoader& loader = LevelLoader::Instance();
};

TEST_F(Loader, ARefusedOrMissingLevelLeavesTheLastOneAndItsWeights) {
    ASSERT_TRUE(Load(1, EverySection()));
    // The weights are held outside the level data, so both are recorded before the two failing
    // loads.
    const auto before = loader.Share();
    const auto shares = Shares();

    EXPECT_FALSE(Load(2, PlainLevel{.hiddenScreen = Section("symbol", "Z")}.Text()));
    ExpectFault(runtime, "level 2: hidden layer [screen] [symbol]");
    EXPECT_FALSE(loader.LoadLevel(1234));
    ExpectFault(runtime, "level 1234: has no text");

    EXPECT_EQ(loader.Share(), before);
    EXPECT_EQ(Shares(), shares);
}

TEST_F(Loader, AReplayStartsAfreshWhileTheOldBoardKeepsWhatItHolds) {
    ASSERT_TRUE(Load(1, EverySection()));
    const auto old = loader.Share();
    // Changes the old board's first target and takes the first entry of its script
    // 1,REPEAT(2:J),8. The replay must start again at 22 and at that first entry, while the old
    // board moves on to the J.
    old->gameTargetData[0].amount = 1;
    const auto firstSpawn = old->screenConfigData.GetCellNewData({0, 1})->GetCreator(0);

    ASSERT_TRUE(loader.LoadLevel(1));
    EXPECT_EQ(loader.Current().gameTargetData[0].amount, 22);
    EXPECT_EQ(loader.Current().screenConfigData.GetCellNewData({0, 1})->GetCreator(0), firstSpawn);
    EXPECT_EQ(old->gameTargetData[0].amount, 1);
    EXPECT_NE(old->screenConfigData.GetCellNewData({0, 1})->GetCreator(0), firstSpawn);
}

TEST_F(Loader, ALaterLevelInheritsTheChargeAndTheScriptColoursButNotBranchingPortals) {
    const std::string script = Section("new_cell_data", "2,0,T1,T2,T4,T6");
    // Returns a copy of the list from whichever level is current, so specials outlasts the later
    // loads.
    const auto scripted = [&] { return loader.Current().screenConfigData.GetCellNewData({0, 0})->newDatas; };
    ASSERT_TRUE(Load(1, PlainLevel{.screen = script}.Text()));
    EXPECT_EQ(loader.Current().magicChargePoint, 200);
    const auto specials = scripted();

    // Both lines name the source 0,0, which makes level 2 branching. Level 1 states no charge, so
    // it has 200 at first and 300 when loaded after level 2.
    const PlainLevel branching{.screen = Section("from", "2,0 0,0\n2,1 0,0"),
                               .other = Section("magic_charge_need", "300")};
    ASSERT_TRUE(Load(2, branching.Text()));
    ASSERT_TRUE(loader.LoadLevel(1));
    EXPECT_EQ(loader.Current().magicChargePoint, 300);
    EXPECT_EQ(scripted(), specials);
    EXPECT_FALSE(loader.Current().fromOneToMulti);
}

TEST_F(Loader, WeightsAreInverseAndNeedTheirColourOrACatTarget) {
    PlainLevel plain{.other =
                         Section("radio", Section("radio_egg_2", "30") + Section("radio_egg_3", "10") +
                                              Section("radio_egg_1", "101") + Section("radio_egg_0", "0") +
                                              Section("radio_fruit_12", "10"))};
    ASSERT_TRUE(Load(1, plain.Text()));
    // The counts fit 100 divided by the weight in whole numbers: 30 gives Egg3 three entries and
    // 101 gives none. A weight of 0 gives none either. The keys count colours from 0, so
    // radio_egg_3 means Egg4, which three colours rule out.
    EXPECT_THAT(Shares(),
                ElementsAre(Pair(Cookie1, 20), Pair(Cookie2, 20), Pair(Cookie3, 20), Pair(Egg3, 3)));
    EXPECT_THAT(Shares(/*inBonusTime=*/true), testing::SizeIs(6));

    // The fourth colour lets in Cookie4 and Egg4, and the target for s12 lets in Cat1, with 100 /
    // 10 = 10 entries.
    plain.target = Section("target_s12", "2");
    plain.config = Section("color_count", "4");
    ASSERT_TRUE(Load(2, plain.Text()));
    EXPECT_THAT(Shares(), testing::IsSupersetOf({Pair(Cookie4, 20), Pair(Cat1, 10), Pair(Egg4, 10)}));
}

TEST_F(Loader, AWeightKeyThatNamesNoKindIsReportedAndLeftOut) {
    // The key is known but its kind is misspelt, so the level still loads and just the three
    // cookies can be drawn.
    Deserializer::Deserialize({.ScreenRadioTables = {{"radio_typo_0", "Cokie1"}}});
    ASSERT_TRUE(Load(1, PlainLevel{.other = Section("radio", Section("radio_typo_0", "10"))}.Text()));
    ExpectFault(runtime, "ItemKey:radio_typo_0");
    EXPECT_THAT(Shares(), testing::SizeIs(3));
}

}  // namespace
}  // namespace Korvane::Vardelle
