/*
 * Builds two figures for special pieces: a symbol, whose skins turn it into a swirl, a row or
 * column piece or a bomb, and a jellyfish with one skin per colour. The symbol's clips move the
 * bones of all its skins at once, and the chosen skin decides which bones have a picture. Skins,
 * bones and tracks are tied together by bone names, so these must agree everywhere. AddSpecial
 * registers either figure and starts its "normal" animation, which both must therefore have.
 */
#include "content/skeletons/skeletons.h"
#include "engine/anim/skeletons/skeleton_views.h"
#include "engine/scene/scene_object.h"
#include "pieces/item_type.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

/// In the order of the pieces' colours.
constexpr const char* kJellyfishSkins[] = {"red", "green", "blue", "yellow", "purple", "white"};
// Jellyfish indexes the names by colour number, so a new colour needs a name here.
static_assert(std::size(kJellyfishSkins) == kColorCount);

/// The seconds of one round of a waiting special.
constexpr float kWaitLength = 4;

// One row of kArrows feeds the skin, the rest pose and both clips, so an arrow is changed in one
// place.
struct Arrow {
    const char* bone;
    /// The family of skins that shows it.
    std::string_view line;
    // Of length 1, so that multiplying it by a distance gives an offset.
    Vec2 direction;
    // In degrees, counterclockwise from an arrow that points right.
    float angle;
};

constexpr float kArrowDistance = 0.52f;
constexpr Arrow kArrows[] = {{"right", "row", {1, 0}, 0},
                             {"left", "row", {-1, 0}, 180},
                             {"up", "col", {0, 1}, 90},
                             {"down", "col", {0, -1}, -90}};

// Swings a scale around 1: an amplitude of 0.035 with 4 cycles goes between 0.965 and 1.035 once a
// second. The cycles are whole numbers, so the loop closes at kWaitLength.
Curve Pulse(float amplitude, int cycles) {
    return Wave({.center = 1, .amplitude = amplitude, .length = kWaitLength, .cycles = cycles});
}

Curve Sway(float amplitude, int cycles, float phase = 0) {
    return Wave({.amplitude = amplitude, .length = kWaitLength, .cycles = cycles, .phase = phase});
}

/// How every special enters the board.
Track PopIn() {
    return {.target = "root",
            .scale = {{0, 0.3f},
                      {0.16f, 1.3f, Ease::OutQuad},
                      {0.3f, 0.94f, Ease::InOutSine},
                      {0.42f, 1, Ease::InOutSine}}};
}

std::vector<Skin> SymbolSkins() {
    std::vector<Skin> skins{{"same", {{"swirl", FigurePart("swirl")}, {"glass", FigurePart("glass")}}}};
    for (int color = 0; color < kColorCount; ++color) {
        for (const std::string line : {"row", "col"}) {
            const std::string name = line + std::to_string(color);
            // The reference holds only until `skins` grows again, so the arrows are added to it
            // before the next skin is made.
            Skin& skin = skins.emplace_back(Skin{name, {{"body", FigurePart(name)}}});
            for (const Arrow& arrow : kArrows) {
                // "row" skins get the right and left arrows, "col" skins the up and down ones.
                if (arrow.line == line) skin.attachments.push_back({arrow.bone, FigurePart("arrow")});
            }
        }
        const std::string bomb = "bomb" + std::to_string(color);
        skins.push_back({bomb,
                         {{"burst", FigurePart("burst")},
                          {"body", FigurePart(bomb)},
                          {"slotFire", FigurePart("spark")}}});
    }
    return skins;
}

Clip SymbolWaits() {
    // The burst has twelve points, so any multiple of 30 degrees loops without a seam.
    Clip clip{{{.target = "burst", .angle = {{0, 0}, {kWaitLength, -90}}, .scale = Pulse(-0.035f, 4)},
               {.target = "swirl", .angle = {{0, 0}, {kWaitLength, 360}}},
               {.target = "orb", .y = Sway(0.02f, 2), .scale = Pulse(0.025f, 2)},
               {.target = "body", .scale = Pulse(0.035f, 4)},
               {.target = "slotFire", .angle = {{0, 0}, {kWaitLength, 720}}, .scale = Pulse(0.22f, 18)}}};
    for (const Arrow& arrow : kArrows) {
        // Opposite arrows get amplitudes of opposite sign, so a pair moves outwards and inwards
        // together. Across its direction an arrow's amplitude is 0.
        const Vec2 nudge = arrow.direction * 0.04f;
        clip.tracks.push_back({.target = arrow.bone, .x = Sway(nudge.x, 4), .y = Sway(nudge.y, 4)});
    }
    return clip;
}

Clip SymbolAppears() {
    const Curve spin{{0, -170}, {0.42f, 0, Ease::OutCubic}};
    Clip clip{{PopIn(), {.target = "swirl", .angle = spin}, {.target = "burst", .angle = spin}}};
    for (const Arrow& arrow : kArrows) {
        // An arrow starts inside its place, shoots beyond it and settles as PopIn ends at 0.42 s.
        // The right one goes from 0.52 - 0.25 = 0.27 to 0.77 and back to 0.52, before the root's
        // own scale.
        const auto thrust = [](float reach) { return Smooth({{0, -reach}, {0.2f, reach}, {0.42f, 0}}); };
        const Vec2 reach = arrow.direction * 0.25f;
        clip.tracks.push_back({.target = arrow.bone, .x = thrust(reach.x), .y = thrust(reach.y)});
    }
    return clip;
}

SkeletonData Symbol() {
    // The swirl and glass hang from "orb" so that they bob as one, and the spark hangs from "body"
    // so that it stays on the bomb as that pulses.
    SkeletonData data{.bones = {{.name = "root"},
                                {.name = "orb", .parent = "root"},
                                {.name = "swirl", .parent = "orb"},
                                {.name = "glass", .parent = "orb"},
                                {.name = "burst", .parent = "root"},
                                {.name = "body", .parent = "root"},
                                {.name = "slotFire", .parent = "body", .at = {0.32f, 0.44f}}},
                      .skins = SymbolSkins(),
                      .animations = {{"normal", SymbolWaits()}, {"create", SymbolAppears()}}};
    for (const Arrow& arrow : kArrows) {
        data.bones.push_back({.name = arrow.bone,
                              .parent = "root",
                              .at = arrow.direction * kArrowDistance,
                              .angle = arrow.angle});
    }
    return data;
}

/// One stroke: the bell narrows and rises, and the tentacles trail after it.
Clip JellyfishSwims(float length, float effort) {
    // `effort` scales the swing but not the centre: at 2.2 the bell's height varies by 0.045 * 2.2
    // = 0.099 around 1.
    const auto wave = [=](float center, float amplitude, float phase) {
        return Wave({.center = center, .amplitude = amplitude * effort, .length = length, .phase = phase});
    };
    return {{{.target = "bell",
              .y = wave(0, 0.03f, 0),
              .scaleX = wave(1, -0.045f, 0.2f),
              .scaleY = wave(1, 0.045f, 0.2f)},
             {.target = "tentacles",
              .angle = wave(0, 4, 0.5f),
              .scaleX = wave(1, -0.08f, 0),
              .scaleY = wave(1, 0.08f, 0)}}};
}

/// A flight turns the object's negative x axis along its path, so the bell is turned to lead there.
Clip JellyfishFlies() {
    Clip clip = JellyfishSwims(0.35f, 2.2f);
    // The bell points up at rest, and a quarter turn counterclockwise points it along negative x.
    clip.tracks.push_back({.target = "root", .angle = {{0, 90}}});
    return clip;
}

SkeletonData Jellyfish() {
    SkeletonData data{
        .bones = {{.name = "root"},
                  {.name = "tentacles", .parent = "bell", .at = {0, -0.14f}, .spriteAt = {0, -0.2f}},
                  {.name = "bell", .parent = "root", .at = {0, 0.04f}}},
        .animations = {
            {"normal", JellyfishSwims(1.6f, 1)}, {"create", {{PopIn()}}}, {"fly", JellyfishFlies()}}};
    // Number 2, for example, gives the skin "blue" with the parts "bell2" and "tentacles2".
    for (int color = 0; color < kColorCount; ++color) {
        const std::string number = std::to_string(color);
        data.skins.push_back(
            {kJellyfishSkins[color],
             {{"bell", FigurePart("bell" + number)}, {"tentacles", FigurePart("tentacles" + number)}}});
    }
    return data;
}

void AddSpecial(Catalog& catalog, std::string_view path, SkeletonData (*figure)()) {
    // Captures the function pointer by value, because the template can be built long after this
    // call has returned.
    catalog.AddTemplate(path, [figure](SceneObject& root) {
        AddSkeleton(root, figure, Configure::orderItem).Play("normal", true);
    });
}

}  // namespace

void AddSpecialSkeletons(Catalog& catalog) {
    AddSpecial(catalog, Configure::SpineSymbol, Symbol);
    AddSpecial(catalog, Configure::SpineJellyfish, Jellyfish);
}

}  // namespace Korvane::Vardelle
