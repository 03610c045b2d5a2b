#include "engine/assets/catalog.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

TEST(Templates, EveryOneStandsAndRunsWithNoFault) {
    TestGame game;
    for (const std::string& path : CurrentCatalog().TemplatePaths()) {
        const Ref<SceneObject> instance = Instantiate(path, FindObject("CanvasUI2"));
        ASSERT_TRUE(instance) << path;
        game.Run(0.5);
        if (instance) Destroy(instance);
        game.Step();
        EXPECT_THAT(game.TakeFaults(), testing::IsEmpty()) << path;
    }
}

}  // namespace
}  // namespace Korvane::Vardelle
