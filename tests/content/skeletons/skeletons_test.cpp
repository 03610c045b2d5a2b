/*
 * Loads the real skeletons and the monster from the game's catalog and checks that they have what
 * the game asks of them by name. Putting on a skin or playing an animation is itself a check,
 * since a missing name raises a fault. The explicit expectations cover what faults cannot show:
 * that an animation gives way to the next in time, and that a movement is visible.
 */
#include "content/content.h"
#include "engine/anim/clips/animator.h"
#include "engine/anim/skeletons/skeleton.h"
#include "pieces/item_type.h"
#include "shell/config/configure.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {
namespace {

// An unknown skin, bone, animation or sprite is a fault, which fails the test.
class Skeletons : public testing::Test {
protected:
    TestEngine game{{}, MakeCatalog()};
};

TEST_F(Skeletons, EverySpecialHasASkinAndSettlesAfterItAppears) {
    const auto wear = [this](std::string_view path, ItemType first, ItemType last) {
        const Ref<Skeleton> skeleton = Instantiate(path)->Get<Skeleton>();
        // Steps through the numeric values from first to last, both included, so the kinds in
        // between must stay next to each other in the enum to be covered.
        for (int kind = static_cast<int>(first); kind <= static_cast<int>(last); ++kind) {
            skeleton->SetSkin(Configure::GetSpineSymbolSkinName(static_cast<ItemType>(kind)));
        }
        skeleton->Play("create", false);
        skeleton->Queue("normal", true);
        // "create" does not loop, so the queued "normal" follows its end. Half a second is
        // therefore the longest that "create" may last.
        game.Run(0.5);
        EXPECT_EQ(skeleton->CurrentAnimation(), "normal") << path;
    };
    wear(Configure::SpineSymbol, ItemType::Cookie1ColumnBreaker, ItemType::CookieRainbow);
    wear(Configure::SpineJellyfish, ItemType::Butterfly1, ItemType::Butterfly6);
}

TEST_F(Skeletons, HaveTheAnimationsThatTheGameAsksFor) {
    const std::pair<std::string_view, std::string_view> wanted[] = {
        {Configure::SpineJellyfish, "fly"},
        {Configure::SpineJellyBear, "jellybear_heng"},
        {Configure::SpineJellyBear, "jellybear_shu"},
        {Configure::SpineLiHe, "animation3_3"},
        {Configure::SpineImageGroup, "animation"}};
    for (const auto& [path, animation] : wanted) {
        // Asks by name without playing, so that each missing animation is reported and the loop
        // goes on.
        EXPECT_TRUE(Instantiate(path)->Get<Skeleton>()->HasAnimation(animation)) << path << ' ' << animation;
    }
}

TEST_F(Skeletons, TheMonsterHoversAgainAfterAJump) {
    const Ref<Animator> monster = Instantiate(Configure::AnimMonster)->Get<Animator>();
    monster->SetTrigger("Jump");
    game.Run(0.25);
    // Caught in mid-jump, when the body is stretched by more than a tenth. A second later the
    // animator must have found its own way back, as nothing here asks for "Idle".
    EXPECT_GT(monster->Object().Find("Body")->LocalScale().y, 1.1f);
    game.Run(1);
    EXPECT_EQ(monster->CurrentClip(), "Idle");
}

}  // namespace
}  // namespace Korvane::Vardelle
