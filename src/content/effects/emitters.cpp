/*
 * Builds the emitters that effects are made of. Most functions start from Scatter, for bursts that
 * spread and stop, or from Single, for one picture at the origin, and then set what makes them
 * distinct. Curves over life run from 0 at birth to 1 at death, whatever the life in seconds. The
 * variations at the end take a finished emitter by value and return a changed copy, so they can be
 * nested.
 */
#include "content/effects/emitters.h"

namespace Korvane::Vardelle::Fx {
namespace {

/// The units a second at which the board's wave spreads.
constexpr float kWaveSpeed = 8;
// At 8 units a second the wave covers 11.2 units in this time.
constexpr float kWaveSeconds = 1.4f;

// Holds full value until `part` of the life has passed, then falls to 0. `part` must be below 1,
// or the two keys no longer come in order.
Curve FadeFrom(float part) {
    return {{part, 1}, {1, 0}};
}

Curve ShrinkFrom(float part) {
    return {{part, 1}, {1, 0, Ease::InQuad}};
}

/// A burst that the water brakes, so that its fastest particles just get to `reach`.
Emitter Scatter(std::string_view picture, int count, float reach, float drag, Colors colors) {
    // Under drag a particle covers about its speed divided by the drag. With reach 2 and drag 7,
    // the fastest leaves at 11.2 and travels 1.6, which with a start up to 0.5 out comes to about
    // 2. Changing the drag therefore alters how sharply the burst stops, not how far it gets. A
    // drag of 0 would leave it without speed.
    return {.sprite = Picture(picture),
            .burst = count,
            .radius = {0.1f * reach, 0.25f * reach},
            .speed = {0.35f * reach * drag, 0.8f * reach * drag},
            .drag = drag,
            .colors = std::move(colors)};
}

Emitter Single(std::string_view picture, float size, Color color, float life) {
    return {.sprite = Picture(picture), .burst = 1, .life = life, .size = size, .colors = {color}};
}

}  // namespace

Colors Spectrum() {
    return {kPieceLights[0], kFlame, kPieceLights[3], kPieceLights[1], kAqua, kPieceLights[4]};
}

std::string Picture(std::string_view name) {
    return std::string{"Textures/fx/"}.append(name);
}

Emitter Flash(float size, Color color, float life) {
    Emitter flash = Single("glow", size, color, life);
    // Additive marks it as light: Emit draws it one order lower, and the lighter form of a heavy
    // effect leaves it out.
    flash.additive = true;
    flash.sizeOverLife = {{0, 0.6f}, {0.3f, 1, Ease::OutQuad}};
    flash.alphaOverLife = FadeFrom(0.25f);
    return flash;
}

Emitter Pop(float size, Color color) {
    Emitter pop = Single("pop", size, color, 0.18f);
    // Any starting angle, so repeated hits don't all show the same spikes.
    pop.angle = {0, 360};
    pop.sizeOverLife = {{0, 0.5f}, {0.35f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
    return pop;
}

Emitter Ring(float size, Color color, float life) {
    Emitter ring = Single("ring", size, color, life);
    ring.sizeOverLife = {{0, 0.25f}, {1, 1, Ease::OutCubic}};
    ring.alphaOverLife = FadeFrom(0.35f);
    return ring;
}

Emitter Rays(float size, Color color, float life) {
    Emitter rays = Single("rays", size, color, life);
    rays.additive = true;
    rays.spin = 70;
    rays.sizeOverLife = {{0, 0.3f}, {0.4f, 1, Ease::OutCubic}};
    rays.alphaOverLife = {{0, 0}, {0.1f, 1}, {0.6f, 1}, {1, 0}};
    return rays;
}

Emitter Beam(float length, float width, Color color, float life) {
    Emitter beam = Single("beam", length, color, life);
    // The picture lies on its side and is four times as long as it is wide.
    beam.angle = 90;
    // At aspect 1 the bar would be a quarter as wide as it is long. For length 4.5 and width 1.4
    // this gives 1.24, and 4.5 / 4 * 1.24 is 1.4 again.
    beam.aspect = 4 * width / length;
    // As the picture is turned on its side, its width is the bar's length and its height the bar's
    // thickness: it shoots out along the first curve and thins away along the second.
    beam.widthOverLife = {{0, 0.1f}, {0.35f, 1, Ease::OutQuad}};
    beam.heightOverLife = {{0, 0.6f}, {0.25f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
    beam.alphaOverLife = FadeFrom(0.7f);
    return beam;
}

Emitter Sparks(int count, float reach, Colors colors) {
    Emitter sparks = Scatter("spark", count, reach, 7, std::move(colors));
    sparks.even = true;
    sparks.life = {0.3f, 0.45f};
    sparks.size = {0.26f, 0.38f};
    // Draws each spark out along its motion, so the streaks shorten as the drag slows them.
    sparks.stretch = 0.04f;
    sparks.sizeOverLife = ShrinkFrom(0.3f);
    return sparks;
}

Emitter Twinkles(int count, float reach, Colors colors) {
    Emitter twinkles = Scatter("twinkle", count, reach, 6, std::move(colors));
    twinkles.life = {0.4f, 0.7f};
    twinkles.size = {0.35f, 0.65f};
    twinkles.spin = {-120, 120};
    twinkles.sizeOverLife = {{0, 0.2f}, {0.3f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
    return twinkles;
}

Emitter Stars(int count, float reach, Colors colors) {
    Emitter stars = Scatter("star", count, reach, 5, std::move(colors));
    stars.even = true;
    stars.life = {0.55f, 0.85f};
    stars.gravity = {0, -3};
    stars.size = {0.3f, 0.52f};
    stars.spin = {-300, 300};
    stars.sizeOverLife = ShrinkFrom(0.5f);
    return stars;
}

Emitter Bubbles(int count, float reach) {
    Emitter bubbles = Scatter("bubble", count, reach, 5, {kFoam});
    bubbles.life = {0.5f, 0.95f};
    // Positive, so bubbles rise where stars and debris fall.
    bubbles.gravity = {0, 6};
    bubbles.sway = {0.03f, 0.09f};
    bubbles.swayRate = 2;
    bubbles.size = {0.16f, 0.38f};
    // Over the last 12% of its life a bubble swells to 1.4 while it fades, which reads as popping.
    bubbles.sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {0.88f, 1}, {1, 1.4f}};
    bubbles.alphaOverLife = FadeFrom(0.8f);
    return bubbles;
}

Emitter Puffs(int count, float reach, Colors colors) {
    Emitter puffs = Scatter("puff", count, reach, 8, std::move(colors));
    puffs.even = true;
    puffs.life = {0.35f, 0.55f};
    puffs.gravity = {0, 2};
    // Grows with the reach so that a wide cloud doesn't break up into separate dots: reach 1 gives
    // sizes from 0.75 to 1.05.
    puffs.size = {0.3f + 0.45f * reach, 0.45f + 0.6f * reach};
    puffs.angle = {-40, 40};
    puffs.spin = {-60, 60};
    puffs.sizeOverLife = {{0, 0.5f}, {0.25f, 1, Ease::OutQuad}, {1, 0.15f, Ease::InQuad}};
    puffs.alphaOverLife = FadeFrom(0.55f);
    return puffs;
}

Emitter Debris(std::string_view picture, int count, float size, Colors colors, float reach) {
    // Doesn't use Scatter, because gravity rather than drag decides where the pieces end; here
    // `reach` only scales the start and the speed. Directions from -35 to 215 degrees leave out
    // the 110 degrees around straight down, so that pieces go up or sideways before they fall.
    return {.sprite = Picture(picture),
            .burst = count,
            .radius = {0.15f * reach, 0.4f * reach},
            .direction = {-35, 215},
            .even = true,
            .life = {0.55f, 0.8f},
            .speed = {2.5f * reach, 5 * reach},
            .gravity = {0, -13},
            .drag = 2.5f,
            .size = {0.6f * size, size},
            .angle = {0, 360},
            .spin = {-420, 420},
            .colors = std::move(colors),
            .sizeOverLife = ShrinkFrom(0.65f)};
}

Emitter Splash(std::string_view picture, int count, float size, Colors colors) {
    // The reach is fixed at 1.5; `size` changes only the drops themselves.
    Emitter splash = Scatter(picture, count, 1.5f, 5, std::move(colors));
    splash.even = true;
    splash.life = {0.4f, 0.55f};
    splash.gravity = {0, -4};
    splash.size = {0.65f * size, size};
    splash.alignToMotion = true;
    splash.sizeOverLife = ShrinkFrom(0.5f);
    return splash;
}

Emitter Wavefront(Colors colors) {
    // Shares its speed and life with WaveCrest and has no drag, so the two circles spread at the
    // same pace. Change the speed for both through the constant. The comets start to fade after
    // 0.98 s, 70% of their life.
    return {.sprite = Picture("comet"),
            .burst = 56,
            .even = true,
            .life = kWaveSeconds,
            .speed = kWaveSpeed,
            .size = {1.3f, 1.8f},
            .alignToMotion = true,
            .colors = std::move(colors),
            .sizeOverLife = {{0, 0.2f}, {0.3f, 1}},
            .alphaOverLife = FadeFrom(0.7f)};
}

Emitter WaveCrest(Color color) {
    // The bars lie across their motion and lengthen as the circle grows. At the end it's about
    // 11.7 units in radius, so 32 bars stand some 2.3 units apart, and at their full 3.8 they
    // still overlap into an unbroken line.
    return {.sprite = Picture("beam"),
            .burst = 32,
            .radius = 0.5f,
            .even = true,
            .life = kWaveSeconds,
            .speed = kWaveSpeed,
            .size = 3.8f,
            .aspect = 0.45f,
            .angle = 90,
            .alignToMotion = true,
            .colors = {color},
            .widthOverLife = {{0, 0.05f}, {1, 1}},
            .alphaOverLife = FadeFrom(0.6f)};
}

Emitter Inflow(float rate, float radius, float seconds, Colors colors) {
    constexpr float kTravelSeconds = 0.3f;
    // Births stop one travel time early, so the last streaks finish at `seconds`, which must be
    // more than 0.3. The negative speed points inwards and covers 0.75 of the radius: streaks born
    // at 0.85 to 1 of it end at 0.1 to 0.25, just short of the centre.
    return {.sprite = Picture("spark"),
            .rate = rate,
            .duration = seconds - kTravelSeconds,
            .radius = {0.85f * radius, radius},
            .life = kTravelSeconds,
            .speed = -0.75f * radius / kTravelSeconds,
            .size = {0.22f, 0.34f},
            .stretch = 0.05f,
            .colors = std::move(colors),
            .alphaOverLife = {{0, 0}, {0.3f, 1}, {0.85f, 1}, {1, 0}}};
}

// World space leaves the particles where they were born while the object moves on. About `rate *
// life` are alive at once, so 110 a second living 0.22 s make some 24.
Emitter Trail(std::string_view picture, float rate, float size, float life, Colors colors) {
    return {.sprite = Picture(picture),
            .space = ParticleSpace::World,
            .rate = rate,
            .loop = true,
            .life = life,
            .size = size,
            .colors = std::move(colors),
            .sizeOverLife = {{0, 1}, {1, 0}}};
}

Emitter Halo(std::string_view picture, float size, Color color, float period, float turnPerPeriod) {
    Emitter halo = Single(picture, size, color, period);
    // Duration equals life, so a new picture is born as the old one dies. The size curve starts
    // and ends at 1 to hide the change, and a turn per period that brings the picture back onto
    // itself hides it too.
    halo.duration = period;
    halo.loop = true;
    halo.spin = turnPerPeriod / period;
    halo.sizeOverLife = Smooth({{0, 1}, {0.5f, 0.85f}, {1, 1}});
    return halo;
}

Emitter After(float delay, Emitter emitter) {
    // Adds to the delay instead of setting it, so nested calls sum up.
    emitter.delay += delay;
    return emitter;
}

Emitter Endless(float rate, Emitter emitter) {
    // Clears the burst, so builders can be given a count of 0 when they're wrapped in this.
    emitter.burst = 0;
    emitter.rate = rate;
    emitter.loop = true;
    return emitter;
}

Emitter Over(Vec2 box, Emitter emitter) {
    emitter.box = box;
    return emitter;
}

}  // namespace Korvane::Vardelle::Fx
