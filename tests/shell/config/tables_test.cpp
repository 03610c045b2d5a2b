/*
 * Checks the configuration tables from two sides. Most tests feed small hand-written tables to the
 * readers and look at the rows and the reported faults, while the last one loads the shipped data
 * and checks it against what the code looks up. Tests that expect faults first build a TestEngine,
 * which collects them.
 */
#include "shell/config/configure.h"
#include "shell/config/global_data.h"
#include "shell/config/ids.h"
#include "shell/config/sku_id.h"
#include "shell/config/tables/data.h"
#include "shell/config/tables/data_map_const.h"
#include "shell/config/tables/sheets.h"
#include "shell/config/tables/static_config_manager.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {
namespace {

using engine::TestEngine;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Pointee;

TEST(KindTables, NumberTheirFamiliesAndHaveNothingForOtherKinds) {
    using enum ItemType;
    EXPECT_EQ(Configure::GetSpineSymbolSkinName(Cookie3ColumnBreaker), "col2");
    EXPECT_EQ(Configure::GetSpineSymbolSkinName(Butterfly6), "white");
    EXPECT_EQ(Configure::GetSpineSymbolSkinName(Cookie6), "default");
    EXPECT_EQ(DataMapConst::mapItemTypeAndPrefabPath[Stone5Layer], "Prefabs/Items/stone5");
    EXPECT_EQ(DataMapConst::mapItemTypeAndPrefabPath[Chocolate6Layer], "Prefabs/Items/chocolate_6");
    EXPECT_EQ(DataMapConst::mapItemTypeAndPrefabPath[Monster], "");
}

TEST(BigChapters, BeginAtTheirFirstLevel) {
    // Progress 20 still belongs to chapter 0 and 21 opens chapter 1. The chapters are not all
    // twenty levels long: at that length 320 would give 15, not 8.
    for (const auto& [progress, index] : {std::pair{0, 0}, {20, 0}, {21, 1}, {40, 1}, {320, 8}, {999, 9}}) {
        EXPECT_EQ(DataMapConst::GetCurrentBigLevelMapIndex(progress), index) << progress;
    }
}

// The expected fields follow the order of the struct, not of the header, so Bomb's 1 comes after
// Hammer's 2 and Same's 3. The Note column is ignored. The second row stops after CoinAmount, and
// the columns it lacks read as 0; the blank last line adds no row.
TEST(SkuTable, ReadsColumnsInAnyOrderAndEmptyCountsAsZero) {
    const StaticConfigManager table{
        "Bomb,Note,USD,SKUID,IsPack,CoinAmount,InfiniteLifeTime,Hammer,Same,BeforeRainbow,BeforeBomb,Name\r\n"
        "1,dear,1.99,pack,yes,500,-1,2,3,4,5,Pack\r\n"
        ",,0.99,coins,,100\r\n\r\n"};
    EXPECT_THAT(table.GetSKUConfigData("pack"),
                Pointee(FieldsAre("pack", "Pack", 1.99f, true, 500, 2, 3, 1, 4, 5, -1)));
    EXPECT_THAT(table.GetSKUConfigData("coins"),
                Pointee(FieldsAre("coins", "", 0.99f, false, 100, 0, 0, 0, 0, 0, 0)));
}

TEST(SkuTable, ABadRowIsReportedAndTheRestAreRead) {
    TestEngine runtime;
    const StaticConfigManager table{"SKUID,CoinAmount\nfirst,1\nempty,\nlong,1,1\nfirst,2\nlast,3"};
    EXPECT_THAT(runtime.TakeFaults(),
                testing::ElementsAre(HasSubstr("line 3"), HasSubstr("line 4"), HasSubstr("line 5")));
    EXPECT_EQ(table.GetSKUConfigData("empty"), nullptr);
    // Of two rows with the same key the earlier one stays, so the amount is 1 and not 2.
    EXPECT_EQ(table.GetSKUConfigData("first")->coinAmount, 1);
    EXPECT_EQ(table.GetSKUConfigData("last")->coinAmount, 3);
}

TEST(Sheets, MayBeFiledAgainButARepeatedKeyIsReported) {
    TestEngine runtime;
    Deserializer::Deserialize({.ScreenRadioTables = {{"a0", "Egg1"}}});
    // Filing a0 a second time replaces its row without a fault. A key repeated within one set, as
    // b0 is, gets reported and keeps its first row.
    Deserializer::Deserialize({.ScreenRadioTables = {{"a0", "Egg2"}, {"b0", "Egg3"}, {"b0", "Egg4"}}});
    ExpectFault(runtime, "b0");
    EXPECT_EQ(ScreenRadioTableSheet::Get("a0").ItemType, "Egg2");
    EXPECT_EQ(ScreenRadioTableSheet::Get("b0").ItemType, "Egg3");
}

TEST(ShippedTables, AllReadAndHoldWhatTheGameAsksFor) {
    TestEngine runtime;
    // FieldsAre has to list as many values as the struct has fields, so adding a field to
    // GlobalData stops this from compiling until a value is given here.
    EXPECT_THAT(GlobalData::Load(), FieldsAre(1, true, false, false, false, true, true))
        << "no developer switch is on";
    EXPECT_EQ(Data::ItemDatas().at(8).name, "same");

    Deserializer::Deserialize(SerializableSet::Load());
    EXPECT_EQ(NodeLayerSymbolsSheet::Get(IDs::Covering).Name, "Covering");
    for (const auto& [key, row] : ScreenRadioTableSheet::GetDictionary()) {
        EXPECT_THAT(key, testing::MatchesRegex(".*[0-9]"));
        EXPECT_TRUE(ParseItemType(row.ItemType)) << key;
    }

    using namespace Pellorin::SKUID;
    for (const auto id :
         {coin0099, coin0499, coin0999, coin1999, coin4999, coin9999, adsremove, pack0199, pack0399, pack0799,
          pack1699, pack2499, pack3999, pack5999, pack8999, beginnerBundle}) {
        const auto* row = StaticConfigManager::Instance().GetSKUConfigData(id);
        ASSERT_NE(row, nullptr) << id;
        // A price of 1.99 becomes 199 and then the ending \".0199\". The format rounds to whole
        // cents, which absorbs the error of the float.
        EXPECT_TRUE(id.ends_with(fmt::format(".{:04.0f}", row->usd * 100))) << id << " ends in its price";
    }
}

}  // namespace
}  // namespace Korvane::Vardelle
