// The middle page of the home page: the episode's place with its fish, the chests and the level button.

#include "content/home/home.h"
#include "content/meta_ui/home_widgets.h"
#include "content/scenery/creatures.h"
#include "content/scenery/scenery.h"
#include "engine/ui/rect_clip.h"
#include "fx/decor/fish_control.h"
#include "fx/decor/fish_spanwer.h"
#include "fx/decor/floating_obj.h"
#include "shell/widgets/buttons/button_enter_level.h"
#include "shell/widgets/buttons/button_transition.h"
#include "ui_meta/chests/ui_chest.h"
#include "ui_meta/home/game_main_page.h"
#include "ui_meta/home/star_flow.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

/// From the top of the page to the star chest. The gift chest mirrors it.
constexpr Vec2 kChest{-178, -144};
constexpr float kButtonY = kTabBarHeight + 66;
/// The place stands this much higher, so that the level button lies on its sand.
constexpr float kPlaceLift = 68;

Clip TailBeat() {
    return {.tracks = {{.scaleX = Wave({.center = 1, .amplitude = 0.08f, .length = 0.5f})}}, .loop = true};
}

/// A few fry that roam the open water. Their lengths are the world's, in which the page is about 12 wide.
void AddRoamingFry(Host place) {
    auto& box = AddGroup(place, "FishSpanwer", At({0.5f, 0.66f}, 0, 0, 0)).Add<FishSpanwer>();
    box.spawnSphereHeight = 1.6f;
    box.spawnSphereDepth = 0.3f;
    for (const Color color : {Color::Hex(0xff8f9c), Color::Hex(0xffd84a), Color::Hex(0xb8f4ff)}) {
        SceneObject& fish = AddGroup(place, "Fry", At(0, 0, 0));
        // A fish swims along its Z axis, and the picture faces right.
        SceneObject& side = AddGroup(AddGroup(fish, "Body", At(0, 0, 0)), "Side", At(0, 0, 0));
        side.SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), Vec3{0, 1, 0}));
        Image& picture = AddIcon(side, "Picture", At(0, 0, 30, 18), "Scenery/fry");
        picture.color = color;

        Animator& animator = picture.Object().Add<Animator>();
        animator.AddState({.name = "Swim", .clip = TailBeat, .speedParameter = "SwimSpeed"}).autoPlay =
            "Swim";
        fish.Add<FishControl>().spawner = box;
    }
}

/// It only shows what a press on the background does: the press goes through to that.
void AddChaptersSign(Host background) {
    SceneObject& sign =
        AddGroup(background, "ChaptersSign", At(Anchor::kBottom, -184, kButtonY + 6 - kPlaceLift, 64));
    AddPlate(sign, "Plate", Fill(), "UI/round_blue");
    AddIcon(sign, "Icon", At(0, 4, 38), "UI/glyph_map");
    AddLabel(sign, "Text", At(0, -35, 96, 26), "Chapters", Outlined(18));

    auto& floating = sign.Add<FloatingObj>();
    floating.offset = {1, 3, 0};
    floating.frequency = 3.5f;
    floating.playAwake = true;
}

void AddPlace(SceneObject& tab, GameMainPage& page) {
    page.BGsInMainMenu = EpisodeBackdrops();
    page.SceneFishObjects = EpisodeCreatures();

    SceneObject& background = tab.AddChild("BG");
    AddScenery(background, page.BGsInMainMenu.front());
    Place(background, Fill({0, 0, 0, kPlaceLift}));
    background.Add<Button>();
    background.Add<RectClip>();
    AddRoamingFry(background);
    page.SceneFishRoot = AddGroup(background, "SceneFishRoot", At({0.5f, 0.7f}, 0, 0, 0));
    page.fxCaidai = AddGroup(background, "caidaiPoint", At(Anchor::kTop, 0, -kTopBarHeight / 2, 0));
    AddRibbonRain(*page.fxCaidai, kLayoutWidth, 3);
    AddChaptersSign(background);
}

Button& AddLevelButton(SceneObject& tab) {
    SceneObject& holder = AddGroup(tab, "BottomButton", At(Anchor::kBottom, 0, kButtonY, 256, 88));
    Button& button = AddTextButton(holder, "ButtonEnterLevel", Fill(), "");
    SceneObject& object = button.Object();
    object.Add<ButtonEnterLevel>();
    // It keeps its colours while the star flow holds it.
    button.face = nullptr;
    object.Get<ButtonTransition>()->useGrayEffect = false;

    Loop(button, Motion::Pulse);
    object.Get<Animator>()->AddState(
        {.name = "button_idle", .clip = Motion::Bump, .next = Motion::kIdleState});
    AddSparkleBurst(button, "effect_UI_Button1", 130, 22);
    return button;
}

void AddStars(SceneObject& stage, StarFlow& flow) {
    // Nothing may lead away from the page while the flow plays.
    AddBlocker(stage, "Blocker");
    for (const Vec2& place : {Vec2{-86, 96}, Vec2{0, 120}, Vec2{86, 96}}) {
        SceneObject& star = AddGroup(stage, "Star", At(Anchor::kBottom, place.x, kButtonY + place.y, 88));
        AddRays(star, "lz", At(0, 0, 170));
        AddIcon(star, "Image", Fill(), "UI/star");
        flow.stars.emplace_back(star);
    }
    flow.starTarget = AddGroup(stage, "StarTarget", At(Anchor::kTop, kChest.x, kChest.y + 10, 0));
    AddSparkleBurst(*flow.starTarget, "Sparkles", 70, 12);
}

}  // namespace

void BuildHomeTab(SceneObject& tab, GameMainPage& page, SceneObject& starStage) {
    AddPlace(tab, page);
    StarFlow& flow = page.Object().Add<StarFlow>();
    flow.uichest = AddChest(tab, "ChestRed", At(Anchor::kTop, kChest.x, kChest.y, 96, 112), false);
    AddChest(tab, "ChestBlue", At(Anchor::kTop, -kChest.x, kChest.y, 96, 112), true);
    flow.btnEnterLevel = AddLevelButton(tab);
    AddStars(starStage, flow);
    page.starFlow = flow;
}

}  // namespace Korvane::Vardelle
