/*
 * Describes the creature of each episode as a figure of swinging parts and registers an interface
 * template for each one. The episode number ties everything together: it is the index into the
 * figures, the index into the skeletons made from them, and the number in the template's path.
 * AddCreatures has to register the templates before the lookups at the end can find them by that
 * path. The skeletons are fetched only when a template is built.
 */
#include "content/scenery/creatures.h"

#include <fmt/core.h>

#include "content/content.h"
#include "content/scenery/figure.h"
#include "content/scenery/places.h"
#include "engine/assets/assets.h"
#include "engine/core/per_game.h"
#include "engine/ui/rect_transform.h"

namespace Korvane::Vardelle {
namespace {

/// By episode.
std::vector<Figure> Figures() {
    // The order is the episode order, and AddCreatures indexes it unchecked, so there must be at
    // least kEpisodeCount entries. A part reads as name, joint, swing and beats; "body" needs no
    // joint because the others are measured from it.
    return {
        {"butterflyfish",
         {{"tail", {-50, 0}, 14, 3}, {"body"}, {"fin", {-6, 18}, 20, 3}, {"eyes", {32, -10}}}},
        {"seahorse", {{"tail", {-6, 44}, 10}, {"fin", {-26, 10}, 12, 6}, {"body"}, {"eyes", {12, -58}}}},
        {"puffer", {{"tail", {-58, 4}, 14, 3}, {"body"}, {"fin", {-24, 16}, 22, 5}, {"eyes", {24, -14}}}},
        {"octopus",
         {{"left_arm", {-30, 26}, 15},
          {"right_arm", {30, 26}, -15},
          {"legs", {0, 30}, 7},
          {"body"},
          {"eyes", {6, -8}}}},
        {"turtle",
         {{"hind_flipper", {-54, 24}, 12},
          {"far_flipper", {30, 24}, -20},
          {"body"},
          {"flipper", {12, 24}, 24},
          {"eyes", {76, -24}}}},
        {"narwhal", {{"tail", {-68, -2}, 12}, {"body"}, {"fin", {-4, 32}, 20, 2}, {"eyes", {42, -6}}}},
        {"crab",
         {{"legs", {0, 24}, 5, 3},
          {"left_claw", {-48, 6}, 11, 2},
          {"right_claw", {48, 6}, 11, 2},
          {"body"},
          {"eyes", {0, -46}}}},
        {"angler",
         {{"tail", {-58, 6}, 13, 2},
          {"lamp", {14, -50}, 8},
          {"body"},
          {"fin", {-26, 20}, 20, 3},
          {"eyes", {26, -18}}}},
        {"manta",
         {{"tail", {0, 40}, 14},
          {"left_wing", {-30, 0}, 16},
          {"right_wing", {30, 0}, -16},
          {"body"},
          {"eyes", {2, -12}}}},
    };
}

std::vector<Shared<SkeletonData>> Creatures() {
    const std::vector<Figure> figures = Figures();
    std::vector<SkeletonData> creatures;
    for (const Figure& figure : figures) creatures.push_back(figure.MakeSkeleton());
    // The home page asks the same of Tibo's friend as of Tibo.
    creatures.front().animations.push_back({"animation2", figures[0].Swim(4, 2)});
    // The range constructor turns each finished SkeletonData into a shared one, so additions such
    // as "animation2" belong above this line.
    return {creatures.begin(), creatures.end()};
}

// Used both to register and to load, so the two cannot drift apart. Episode 3 gives
// "Prefabs/Scenery/Creature3".
std::string PathOf(int episode) {
    return fmt::format("Prefabs/Scenery/Creature{}", episode);
}

// Position and scale go on a child, which leaves the template's root free for whoever places it.
SceneObject& AddSpot(SceneObject& root, std::string name, Vec2 at, float scale) {
    SceneObject& spot = root.AddChild(std::move(name));
    RectTransform::Of(spot).SetAnchoredPosition(at);
    spot.SetLocalScale(scale);
    return spot;
}

void BuildCreature(SceneObject& root, int episode) {
    RectTransform::Of(root);
    const Shared<SkeletonData>& creature = Cached(Creatures)[episode];
    // Later episodes show their creature alone. The first falls through to a small friend, and
    // Tibo at 0.9, about 189 by 162.
    if (episode > 0) {
        AddFigure(AddSpot(root, "Creature", {}, 0.85f), creature, "idle");
        return;
    }
    AddFigure(AddSpot(root, "Friend", {-118, -46}, 0.42f), creature, "idle");
    AddTibo(AddSpot(root, "Tibo", {24, 0}, 0.9f));
}

}  // namespace

void AddCreatures(Catalog& catalog) {
    const std::vector<Figure> figures = Figures();
    for (int episode = 0; episode < kEpisodeCount; ++episode) {
        // The episode is captured by value because the builder runs after the loop variable is
        // gone. For the first episode `spritePath` names the friend's body, not Tibo's.
        catalog.AddTemplate(PathOf(episode), [episode](SceneObject& root) { BuildCreature(root, episode); })
            .spritePath = figures[episode].SpritePath("body");
    }
}

const Template* EpisodeCreature(int episode) {
    return Load<Template>(PathOf(episode));
}

std::vector<const Template*> EpisodeCreatures() {
    std::vector<const Template*> creatures;
    for (int episode = 0; episode < kEpisodeCount; ++episode) creatures.push_back(EpisodeCreature(episode));
    return creatures;
}

}  // namespace Korvane::Vardelle
