/*
 * Sweeps through everything that the game can load by path. Every template is created, run for a
 * while and destroyed, every line of the resource list is loaded, and one particle effect is
 * followed through its end and reuse. Faults are collected after each template, so a failure names
 * the one that caused it.
 */
#include "engine/assets/assets.h"
#include "engine/assets/catalog.h"
#include "engine/core/text.h"
#include "engine/particles/particle_system.h"
#include "fx/effects/particle_manager.h"
#include "pieces/item.h"
#include "shell/config/paths/effect_paths.h"
#include "shell/startup/preload.h"
#include "shell/util/util.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

TEST(Templates, EveryOneStandsAndRunsWithNoFault) {
    TestGame game;
    for (const std::string& path : CurrentCatalog().TemplatePaths()) {
        const Ref<SceneObject> instance = Instantiate(path, FindObject("CanvasUI2"));
        ASSERT_TRUE(instance) << path;
        // A piece can only start in a cell.
        if (!instance->Get<Item>()) game.Run(0.5);
        // A template may have destroyed itself during its run, in which case the reference is
        // empty by now.
        if (instance) DestroyImmediate(instance);
        // One more frame brings out faults that appear only after the object has gone.
        game.Step();
        EXPECT_THAT(game.TakeFaults(), testing::IsEmpty()) << path;
    }
}

TEST(ResFileList, EveryEntryLoads) {
    TestGame game;
    const std::vector<std::string_view> lines = Split(Load<TextAsset>(kResFileList)->text, "\n");
    // A list without entries would pass the loop below without loading anything.
    ASSERT_GT(lines.size(), 1u);
    for (const std::string_view line : lines) {
        if (line.empty()) continue;
        const std::size_t dot = line.rfind('.');
        // "a/b.png" is split into the path "a/b" and the ending ".png", which selects the asset
        // type. A line with no dot fails the test, because substr throws when it starts at npos.
        EXPECT_TRUE(Load(line.substr(0, dot), Util::GetAssetType(line.substr(dot)))) << line;
    }
}

TEST(Templates, ABlastThatNobodyEndsPlaysOutAndIsUsedAgain) {
    TestGame game;
    const auto spawn = [] {
        return ParticleManager::Instance().SpawnParticle(Configure::effect_bomb_explode9, {}, nullptr,
                                                         ParticleManager::kKeep);
    };
    const Ref<SceneObject> blast = spawn();
    game.Run(0.8);
    EXPECT_TRUE(blast->IsActive());
    EXPECT_TRUE(game.RunUntil([&] { return !blast->IsActive(); }, 2));

    // The same object has to come back, and it must emit again: being active alone would not prove
    // that its particles were restarted.
    EXPECT_EQ(spawn(), blast);
    game.Step();
    EXPECT_FALSE(blast->Get<ParticleSystem>()->Particles().empty());
}

}  // namespace
}  // namespace Korvane::Vardelle
