/*
 * Exercises asset loading through its listeners, its cache and its limit on simultaneous loads,
 * and then the lookup by type when a path names both a picture and a template. Requests record
 * their outcome as labels in one shared list, so the order of the labels is the order in which
 * listeners were called. Stepping the engine moves the waiting loads forward.
 */
#include "shell/resources/res_mgr.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "shell/resources/resource_manager.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

struct Loading : testing::Test {
    Loading() {
        for (const char* path : {"a", "b", "c"}) CurrentCatalog().AddTemplate(path, [](SceneObject&) {});
    }

    void Request(std::string_view path, const std::string& label) {
        // The label is captured by copy because the listener can run in a later step, long after
        // Request has returned.
        const auto listener =
            std::make_shared<LoadListener>([=, this](const Asset&) { results.push_back(label); },
                                           [=, this] { results.push_back(label + " failed"); });
        ResMgr::GetInstance().LoadAsset(path, listener, AssetType::Any, true);
    }

    TestEngine engine;
    std::vector<std::string> results;
};

TEST_F(Loading, RunsNoMoreAtOnceThanThereAreProcessorsAndSharesOneLoadOfAPath) {
    // With two slots, a and b start while c waits. The second request for a joins the load already
    // under way, so both of its listeners are called together.
    ResMgr::GetInstance().SetProcessorCount(2);
    Request("a", "first a");
    Request("b", "b");
    Request("c", "c");
    Request("a", "second a");

    engine.Step(2);
    EXPECT_THAT(results, ElementsAre("b", "first a", "second a"));
    engine.Step();
    EXPECT_EQ(results.back(), "c");

    // A cached asset reaches its listener within the call itself, without a step.
    Request("c", "cached");
    EXPECT_EQ(results.back(), "cached");
}

TEST_F(Loading, FailsForAnEmptyPathACachedMissAndAMissingAsset) {
    // Leaves a remembered miss for "gone", so the later request for it fails at once, while
    // "nowhere" needs steps to find out.
    EXPECT_EQ(ResMgr::GetInstance().LoadAssetSync("gone"), nullptr);
    Request("", "empty");
    Request("gone", "cached miss");
    Request("nowhere", "missing");
    EXPECT_THAT(results, ElementsAre("empty failed", "cached miss failed"));
    engine.Step(2);
    EXPECT_EQ(results.back(), "missing failed");
}

TEST_F(Loading, TellsAPictureFromTheTemplateOfTheSamePath) {
    // The template shows a different picture from the one at its own path, which makes it visible
    // below that CreateSprite goes by the template.
    CurrentCatalog().AddTemplate("UI/coin", [](SceneObject&) {}).spritePath = "UI/heart";
    EXPECT_EQ(ResMgr::GetInstance().LoadAssetSync<Sprite>("UI/coin"), Load<Sprite>("UI/coin"));
    EXPECT_EQ(ResMgr::GetInstance().LoadAssetSync<Template>("UI/coin"), Load<Template>("UI/coin"));

    const Ref<SceneObject> made = ResourceManager::CreateSprite("UI/coin", nullptr, 7);
    EXPECT_EQ(made->Name(), "coin");
    EXPECT_EQ(made->Get<SpriteRenderer>()->sprite, Load<Sprite>("UI/heart"));
    EXPECT_EQ(made->Get<SpriteRenderer>()->sortingOrder, 7);

    ResourceManager::CreateSprite("UI/nothing");
    ExpectFault(engine, "path is null: UI/nothing");
}

}  // namespace
}  // namespace Korvane::Vardelle
