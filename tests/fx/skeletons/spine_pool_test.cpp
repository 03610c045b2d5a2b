/*
 * Tests the pools that lend out skeleton objects. A pool finds a free figure by template and skin,
 * and a borrowed one goes back through Recircle on its SpinePoolObject or through the pool's
 * RecircleAllUsingSpineObject. SpineManager and SpriteSpineManager keep separate stocks. The
 * templates here share one small skeleton, so that only path and skin can tell two figures apart.
 */
#include "engine/anim/skeletons/skeleton_views.h"
#include "fx/skeletons/attach_to_spine_bone.h"
#include "fx/skeletons/spine_manager.h"
#include "fx/skeletons/spine_pool_object.h"
#include "fx/skeletons/sprite_spine_manager.h"
#include "shell/config/configure.h"
#include "support/engine/near.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {
namespace {

using Configure::SpineImageGroup;
using Configure::SpineJellyfish;
using Configure::SpineSymbol;

SkeletonData Figure() {
    // The bone rises from 0 to 6 over one second, which puts it at 3 after half a second. The last
    // test relies on that.
    SkeletonData data{.bones = {{.name = "slotFire"}},
                      .animations = {{"normal", {{{.target = "slotFire", .y = {{0, 0}, {1, 6}}}}}}}};
    // One skin for each item type, so that any piece's skin name can be asked for.
    for (int kind = 0; kind < kItemTypeCount; ++kind) {
        data.skins.push_back({Configure::GetSpineSymbolSkinName(static_cast<ItemType>(kind))});
    }
    return data;
}

Catalog Figures() {
    Catalog catalog;
    for (const std::string_view path : {SpineSymbol, SpineJellyfish, SpineImageGroup}) {
        catalog.AddTemplate(path, [](SceneObject& root) { AddSkeleton(root, Figure); });
    }
    return catalog;
}

class SkeletonPool : public testing::Test {
protected:
    /// Takes a piece's skeleton and puts it into the scene, as its users do.
    Ref<SceneObject> Take(std::string_view skin) {
        const Ref<SceneObject> spine = pool.GetSpine(SpineSymbol, skin, "normal");
        // Taken out of the pool's object, which the child counts below depend on. A returned
        // figure is parked far away, so the position is set afresh too.
        spine->SetParent(nullptr);
        spine->SetPosition({});
        spine->Get<SpinePoolObject>()->SetAnimation("normal", true);
        return spine;
    }

    TestEngine game{{}, Figures()};
    SpriteSpineManager& pool = SpriteSpineManager::Instance();
};

TEST_F(SkeletonPool, ReusesByTemplateAndSkinAndNeverHandsOneOutTwice) {
    const auto spine = Take("row0");
    const Ref<Skeleton> skeleton = spine->Get<Skeleton>();
    EXPECT_EQ(skeleton->SkinName(), "row0");
    spine->SetLocalScale(0);
    spine->Get<SpinePoolObject>()->Recircle();
    // The second return must do nothing. Were the figure entered twice, the two later requests for
    // row0 would both receive it.
    spine->Get<SpinePoolObject>()->Recircle();
    EXPECT_EQ(spine->Name(), "row0");
    EXPECT_GT(spine->Position().x, 1e5f);
    EXPECT_FALSE(skeleton->Enabled() || skeleton->HasTracks());

    // Another skin or another template must not get the parked figure; only the exact pair does,
    // with its scale of 0 put back to 1.
    EXPECT_NE(Take("row1"), spine);
    EXPECT_NE(pool.GetSpine(SpineJellyfish, "row0", "normal"), spine);
    EXPECT_EQ(Take("row0"), spine);
    EXPECT_NE(Take("row0"), spine);
    EXPECT_TRUE(skeleton->Enabled());
    EXPECT_EQ(spine->LocalScale(), Vec3{1});
}

TEST_F(SkeletonPool, EachPoolTakesBackItsOwnAndPassesOverTheDestroyed) {
    const auto picture = SpineManager::Instance().GetSpine(SpineImageGroup, "default", "normal");
    const auto spine = Take("same");
    // Leaves a destroyed figure among those in use, which the pool has to step over when it takes
    // them all back.
    DestroyImmediate(Take("same"));
    pool.RecircleAllUsingSpineObject();
    EXPECT_EQ(spine->Parent(), Ref{pool.Object()});
    EXPECT_FALSE(picture->Get<SpinePoolObject>()->inPool);

    SpineManager::Instance().RecircleAllUsingSpineObject();
    EXPECT_EQ(SpineManager::Instance().GetSpine(SpineImageGroup, "default", "normal"), picture);
}

TEST_F(SkeletonPool, PrewarmsThreeOfEachCommonKindAgainAfterAClear) {
    for (int level = 0; level < 2; ++level) {
        for (int again = 0; again < 2; ++again) {
            // The second call must add nothing: 21 kinds with three figures each stay 63 children.
            // The time after it lets the prewarming finish.
            pool.InitializePool();
            game.Run(0.2);
            EXPECT_EQ(pool.Object().ChildCount(), 21 * 3);
        }
        const auto inUse = Take("col4");
        EXPECT_EQ(pool.Object().ChildCount(), 21 * 3 - 1);
        // Clear also destroys figures on loan, and the next round shows that the pool can be
        // filled again afterwards.
        SpriteSpineManager::Clear();
        EXPECT_FALSE(inUse);
        EXPECT_EQ(pool.Object().ChildCount(), 0);
    }
}

TEST_F(SkeletonPool, AMissingTemplateIsAFault) {
    EXPECT_FALSE(pool.GetSpine("Prefabs/nothing", "default", "normal"));
    ExpectFault(game, "Prefabs/nothing");
}

TEST_F(SkeletonPool, AnEffectIsHiddenUntilItFollowsItsBoneAndOutlivesIt) {
    const auto spine = Take("bomb0");
    SceneObject& fuse = CreateObject("Fuse");
    fuse.Add<AttachToSpineBone>().Set(spine, "slotFire");
    EXPECT_EQ(fuse.LocalScale(), Vec3{0});
    // Thirty frames are half a second, so the bone stands at 3. The effect keeps that place once
    // the skeleton is gone.
    game.Step(30);
    EXPECT_EQ(fuse.LocalScale(), Vec3{1});
    DestroyImmediate(spine);
    game.Step();
    EXPECT_TRUE(IsNear(fuse.Position(), {0, 3, 0}));
}

}  // namespace
}  // namespace Korvane::Vardelle
