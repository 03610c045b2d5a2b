/*
 * Builds the skeleton of a swimming figure with its clips, and passes the builder on to AddFigure.
 * Tibo lists the parts and their joints, has the Figure make the base skeleton from them and
 * appends five animations. Each of these takes the Figure's own Swim clip, and four of them lay a
 * pose, a face or a fin wave over it with Together. Clips find parts by name, so a part renamed in
 * the list must be renamed in the clips too.
 */
#include "content/scenery/creatures.h"
#include "content/scenery/figure.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kWaveSeconds = 2;
/// The fin's turn from rest to held up.
constexpr float kRaised = -85;

/// Shows `part` in the place of `usual` throughout.
Clip Wear(const char* part, const char* usual) {
    // Both alphas are keyed because the spare faces start hidden and the usual ones visible: with
    // one track missing, both faces or neither would show.
    return {{{.target = part, .alpha = {{0, 1}}}, {.target = usual, .alpha = {{0, 0}}}}};
}

/// Lifts the near fin at `start` and waves it three times.
Clip WaveFin(float start) {
    const auto at = [start](float share) { return start + share * kWaveSeconds; };
    // The fin swings between -105 and -60 degrees and is highest at the shares 0.15, 0.41 and
    // 0.67. With `start` at 0.2 the first of these comes at 0.2 + 0.15 * 2 = 0.5 s.
    return {{{.target = "fin",
              .angle = Smooth({{at(0), 0},
                               {at(0.15f), kRaised - 20},
                               {at(0.28f), kRaised + 25},
                               {at(0.41f), kRaised - 20},
                               {at(0.54f), kRaised + 25},
                               {at(0.67f), kRaised - 20},
                               {at(0.9f), 0}}),
              .scale = Smooth({{at(0), 1}, {at(0.15f), 1.25f}, {at(0.67f), 1.25f}, {at(0.9f), 1}})},
             {.target = "mouth",
              .scale = Smooth({{at(0), 1}, {at(0.15f), 1.25f}, {at(0.67f), 1.25f}, {at(0.9f), 1}})},
             {.target = "body", .angle = Smooth({{at(0), 0}, {at(0.2f), 7}, {at(0.67f), 7}, {at(1), 0}})}}};
}

Clip Happy(const Figure& tibo) {
    constexpr float kHop = 0.8f;
    // The height starts and ends at 0, so hops join without a jump. The two scales have opposite
    // amplitudes: the body narrows as it stretches.
    const Clip hop{{{.target = "body",
                     .y = {{0, 0}, {kHop / 2, 0.16f, Ease::OutQuad}, {kHop, 0, Ease::InQuad}},
                     .angle = {{0, 8}},
                     .scaleX = Wave({.center = 1, .amplitude = 0.04f, .length = kHop, .phase = 0.25f}),
                     .scaleY = Wave({.center = 1, .amplitude = -0.04f, .length = kHop, .phase = 0.25f})},
                    {.target = "fin", .angle = {{0, -50}}}}};
    const Clip face = Together(Wear("happy_eyes", "eyes"), Wear("happy_mouth", "mouth"));
    return Together(Together(tibo.Swim(kHop, 1, 1.4f), hop), face);
}

Clip Sad(const Figure& tibo) {
    // Single keys hold a fixed pose, so the movement is left to the slow Swim below.
    const Clip droop{{{.target = "body", .y = {{0, -0.06f}}, .angle = {{0, -11}}},
                      {.target = "tail", .angle = {{0, 24}}},
                      {.target = "crest", .y = {{0, -0.1f}}, .angle = {{0, 14}}},
                      {.target = "fin", .angle = {{0, 35}}},
                      {.target = "eyes", .y = {{0, -0.02f}}, .scaleY = {{0, 0.88f}}}}};
    const Clip face = Together(Wear("sad_brows", "brows"), Wear("sad_mouth", "mouth"));
    return Together(Together(tibo.Swim(4, 1, 0.4f), droop), face);
}

SkeletonData Tibo() {
    const Figure tibo{"tibo",
                      {{"tail", {-62, 4}, 11, 2},
                       {"crest", {-4, -50}, 4},
                       {"far_fin", {40, 44}, -14, 2},
                       {"body"},
                       {"fin", {-22, 26}, 16, 2},
                       {"eyes", {36, -14}},
                       {"brows", {36, -44}},
                       {"mouth", {42, 24}},
                       {.name = "happy_eyes", .joint = {36, -14}, .hidden = true},
                       {.name = "happy_mouth", .joint = {42, 24}, .hidden = true},
                       {.name = "sad_brows", .joint = {36, -40}, .hidden = true},
                       {.name = "sad_mouth", .joint = {42, 28}, .hidden = true}}};
    SkeletonData data = tibo.MakeSkeleton();
    // Appended, so that whatever animations MakeSkeleton supplied are kept.
    data.animations.insert(data.animations.end(),
                           {{"happy", Happy(tibo)},
                            {"sad", Sad(tibo)},
                            {"wave", Together(tibo.Swim(kWaveSeconds, 1), WaveFin(0))},
                            {"move", tibo.Swim(0.6f, 1, 1.7f)},
                            {"animation2", Together(tibo.Swim(7.5f, 3), WaveFin(0.2f))}});
    return data;
}

}  // namespace

Skeleton& AddTibo(SceneObject& object, std::string_view animation) {
    return AddFigure(object, Tibo, animation);
}

}  // namespace Korvane::Vardelle
