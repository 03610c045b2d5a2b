/*
 * Checks how ParticleManager places, times, reuses and swaps effects, using a catalog of tiny
 * stand-alone templates. An ordinary effect is destroyed when its time is up, while the flash is
 * switched off and handed out again. The device level decides which template a path leads to, and
 * a change of level also reaches the pool and the background decoration. The returned references
 * turn false once their object is destroyed, which is how the tests tell an ended effect from a
 * hidden one.
 */
#include "fx/effects/particle_manager.h"

#include "engine/particles/particle_system.h"
#include "fx/effects/effect_creater.h"
#include "shell/config/configure.h"
#include "shell/device/device_info.h"
#include "support/engine/near.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::string_view kFlash = Configure::effect_daoju_xiaochu;
constexpr std::string_view kBlast = "Effects/Common/blast";

Catalog Effects() {
    Catalog catalog;
    for (const std::string_view path :
         {kFlash, kBlast, {"Effects/simplify/blast_ld"}, {"Effects/effect_bg_paopao"}}) {
        // The particles do not start by themselves, so a playing system proves that the manager
        // started it.
        catalog.AddTemplate(path, [](SceneObject& root) {
            AddParticles(root.AddChild("Sparks"), {.burst = 1}).playOnEnable = false;
        });
    }
    return catalog;
}

class EffectPool : public testing::Test {
protected:
    // Members are built in this order, so the engine and its catalog exist before the manager is
    // fetched.
    TestEngine game{{}, Effects()};
    ParticleManager& manager = ParticleMgr::GetInstance();
};

TEST_F(EffectPool, PlacesPlaysAndEndsAnEffectAsAsked) {
    SceneObject& parent = CreateObject("Parent");
    parent.SetPosition({10, 0, 0});
    const auto usual = manager.SpawnParticle(kBlast, {1, 2, 3});
    // The position is local to the parent: 1 + 10 gives x = 11. The last argument is the lifetime
    // in seconds.
    const auto brief = manager.SpawnParticle(kBlast, {1, 2, 3}, parent, 1);
    const auto kept = manager.SpawnParticle(kBlast, {}, nullptr, ParticleManager::kKeep);
    EXPECT_TRUE(IsNear(usual->Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(brief->Position(), {11, 2, 3}));
    EXPECT_EQ(usual->Find("Sparks")->Layer(), RenderLayer::FX);
    EXPECT_TRUE(usual->Find<ParticleSystem>("Sparks")->IsPlaying());

    // The default lifetime is five seconds, so the usual effect is there at 4.9 and gone at 5.1.
    // By then the brief one has long ended, and kKeep has no end at all.
    game.Run(4.9);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(usual);
    game.Run(0.2);
    EXPECT_FALSE(usual);
    EXPECT_TRUE(kept);
}

TEST_F(EffectPool, RecyclesFlashesOldestFirstAndPassesOverDestroyedOnes) {
    const auto destroyed = manager.SpawnParticle(kFlash, {});
    const auto first = manager.SpawnParticle(kFlash, {});
    const auto second = manager.SpawnParticle(kFlash, {});
    // The oldest flash would be the first to be reused. It dies at three seconds, well before the
    // next spawn at 5.9, so the pool has to skip it and offer `first`.
    Destroy(destroyed, 3);
    game.Run(1.9);
    EXPECT_TRUE(first->IsActive());
    game.Run(4);
    EXPECT_FALSE(first->IsActive());

    EXPECT_EQ(manager.SpawnParticle(kFlash, {4, 0, 0}), first);
    EXPECT_EQ(manager.SpawnParticle(kFlash, {}), second);
    EXPECT_TRUE(IsNear(first->Position(), {4, 0, 0}));
    EXPECT_TRUE(first->Find<ParticleSystem>("Sparks")->IsPlaying());
    // A reused flash gets its full time again, counted from the new spawn.
    game.Run(1.9);
    EXPECT_TRUE(first->IsActive());
}

TEST_F(EffectPool, ASlowDeviceGetsLighterFormsAndLosesItsDecorationForGood) {
    auto& creater = CreateObject("Background").Add<EffectCreater>();
    creater.prefab = CurrentCatalog().FindTemplate("Effects/effect_bg_paopao");
    const auto recycled = manager.SpawnParticle(kFlash, {});
    game.Run(2.1);
    EXPECT_TRUE(creater.effect->IsActive());

    DeviceInfo::SetPerformanceLevel(DevicePerformanceLevel::Low);
    EXPECT_EQ(manager.SpawnParticle(kBlast, {})->Name(), "blast_ld");
    // The flash keeps its own template on a slow device, unlike the blast, but the copies waiting
    // in the pool are destroyed within a frame.
    EXPECT_EQ(manager.SpawnParticle(kFlash, {})->Name(), "effect_daoju_xiaochu");
    game.Step();
    EXPECT_FALSE(recycled);

    DeviceInfo::SetPerformanceLevel(DevicePerformanceLevel::Medium);
    EXPECT_EQ(manager.SpawnParticle(kBlast, {})->Name(), "blast");
    // The level is above Low again and the full blast is back, yet the decoration stays hidden.
    EXPECT_FALSE(creater.effect->IsActive());
}

TEST_F(EffectPool, TakesTheLevelThatWasSetBeforeItStarted) {
    DeviceInfo::SetPerformanceLevel(DevicePerformanceLevel::Low);
    // No frame has run yet when the level is set, so the manager has to pick it up as it starts,
    // not from a later change.
    game.Step();
    EXPECT_EQ(manager.SpawnParticle(kBlast, {})->Name(), "blast_ld");
}

TEST_F(EffectPool, AMissingEffectIsAFault) {
    EXPECT_FALSE(manager.SpawnParticle("Effects/nothing", {}));
    ExpectFault(game, "Effects/nothing");
}

}  // namespace
}  // namespace Korvane::Vardelle
