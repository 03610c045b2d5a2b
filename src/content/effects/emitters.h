#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/particles/emitter.h"
#include "fx/effects/piece_light.h"
#include "shell/prelude.h"

/// The vocabulary that effects are written in. Lengths are world units, and a `reach` is how far from the
/// origin the particles come to rest.
namespace Korvane::Vardelle::Fx {

using Colors = std::vector<Color>;

inline constexpr float kCell = 1.28f;

inline constexpr Color kFoam = Color::Hex(0xc9f6ff);
inline constexpr Color kAqua = Color::Hex(0x5fe0ff);
inline constexpr Color kCream = Color::Hex(0xfff6c8);
inline constexpr Color kGold = Color::Hex(0xffd23a);
inline constexpr Color kFlame = Color::Hex(0xff8a2a);
inline constexpr Color kPink = Color::Hex(0xff9be0);

/// The colours of the rainbow.
Colors Spectrum();

/// The path of one of the pictures in assets/art/effects.
std::string Picture(std::string_view name);

// One picture at the origin

/// Light that flares and dies.
Emitter Flash(float size, Color color, float life = 0.25f);
/// A spiked star, for the instant of an impact.
Emitter Pop(float size, Color color = kWhite);
Emitter Ring(float size, Color color, float life = 0.35f);
Emitter Rays(float size, Color color, float life);
/// A bar of light that shoots out upwards and downwards, then thins away.
Emitter Beam(float length, float width, Color color, float life);

// Bursts

/// Quick streaks.
Emitter Sparks(int count, float reach, Colors colors);
/// Glints that hang in the water for a moment.
Emitter Twinkles(int count, float reach, Colors colors);
/// Five-pointed stars that tumble and sink.
Emitter Stars(int count, float reach, Colors colors);
Emitter Bubbles(int count, float reach);
/// A cloud of sand, ink or smoke, whose billows grow with its reach.
Emitter Puffs(int count, float reach, Colors colors);
/// Fragments that are tossed up and fall.
Emitter Debris(std::string_view picture, int count, float size, Colors colors, float reach = 1.1f);
/// Drops or spines, which fly point first.
Emitter Splash(std::string_view picture, int count, float size, Colors colors);
/// A circle of comets that keeps pace with the wave that clears the board.
Emitter Wavefront(Colors colors);
/// A line of foam at the head of that wave. It is made of short bars, as one ring would fill the screen.
Emitter WaveCrest(Color color);

// Streams

/// Streaks drawn in to the origin from `radius` away.
Emitter Inflow(float rate, float radius, float seconds, Colors colors);
/// What a moving thing leaves behind, for as long as it lives.
Emitter Trail(std::string_view picture, float rate, float size, float life, Colors colors);
/// One picture that swells and shrinks for as long as its object lives.
Emitter Halo(std::string_view picture, float size, Color color, float period, float turnPerPeriod = 0);

// Variations

Emitter After(float delay, Emitter emitter);
/// Makes a burst come again and again, `rate` particles a second.
Emitter Endless(float rate, Emitter emitter);
/// Lets the particles be born anywhere in a rectangle.
Emitter Over(Vec2 box, Emitter emitter);

}  // namespace Korvane::Vardelle::Fx
