/*
 * Holds the look of each place and finds its sprites by place and layer name. Episodes index the
 * table directly, while chapters go through a second table that picks one episode for each. The
 * splash is the last entry, outside the range of episodes. PlaceLookOf goes the other way, from a
 * backdrop back to its place.
 */
#include "content/scenery/places.h"

#include <array>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/render/sprites/sprite.h"

namespace Korvane::Vardelle {
namespace {

constexpr Color kSunlight = Color::Hex(0xfffbe0, 0.13f);
constexpr Color kShade = Color::Hex(0x90c8f0);

/// The episodes in order, then the splash.
constexpr std::array<PlaceLook, kEpisodeCount + 1> kPlaces{{
    {"lagoon", kSunlight, Color::Hex(0xffe468), kShade},
    {"kelp", Color::Hex(0xfff8a0, 0.15f), Color::Hex(0xffb060), kShade},
    {"garden", Color::Hex(0xffe0d0, 0.12f), Color::Hex(0xfff4d0), kShade},
    {"wreck", Color::Hex(0xc8f8ff, 0.14f), Color::Hex(0xb8e4f0), Color::Hex(0xa0d0f0)},
    {"temple", kSunlight, Color::Hex(0xff98a0), kShade},
    {"ice", Color::Hex(0xd8f0ff, 0.16f), Color::Hex(0xe8f8ff), Color::Hex(0x84b4e8)},
    {"volcano", Color::Hex(0xff9860, 0.1f), Color::Hex(0x48285c), kShade},
    {"deep", Color::Hex(0x5080ff, 0.12f), Color::Hex(0x78f8e0), Color::Hex(0xe0d8f0)},
    {"palace", kSunlight, Color::Hex(0xffd858), Color::Hex(0xb4a4f0)},
    {"splash", kSunlight, Color::Hex(0xffe468), kShade},
}};

/// A chapter spans several episodes, and is played in the place of one of them.
constexpr std::array kEpisodeOfChapter{0, 3, 5, 7, 8};

// The lookup in PlaceLookOf works only while every backdrop handed out comes from this same layer.
constexpr std::string_view kBackdrop = "water";

}  // namespace

// The kelp place and the layer "water" give "Scenery/kelp/water".
const Sprite* PlaceLook::Layer(std::string_view layer) const {
    return Load<Sprite>(fmt::format("Scenery/{}/{}", name, layer));
}

std::vector<const Sprite*> EpisodeBackdrops() {
    std::vector<const Sprite*> backdrops;
    for (int episode = 0; episode < kEpisodeCount; ++episode) {
        backdrops.push_back(kPlaces[episode].Layer(kBackdrop));
    }
    return backdrops;
}

std::vector<const Sprite*> LevelBackdrops() {
    std::vector<const Sprite*> backdrops;
    // The position in the result is the chapter: lagoon, wreck, ice, deep, palace.
    for (const int episode : kEpisodeOfChapter) backdrops.push_back(kPlaces[episode].Layer(kBackdrop));
    return backdrops;
}

const Sprite* SplashBackdrop() {
    return kPlaces.back().Layer(kBackdrop);
}

const Sprite* EpisodePicture(int episode) {
    // `at` throws for an index outside the table, but kEpisodeCount itself still reaches the
    // splash.
    return kPlaces.at(episode).Layer("picture");
}

const Sprite* ChapterPicture(int chapter) {
    // Chapter 2 maps to episode 5, the ice.
    return EpisodePicture(kEpisodeOfChapter.at(chapter));
}

const PlaceLook* PlaceLookOf(const Sprite* backdrop) {
    for (const PlaceLook& place : kPlaces) {
        // Compares pointers, not pictures, so it counts on Load giving the same sprite for the
        // same path. Any other sprite, such as an episode's picture, ends in null, which callers
        // must expect.
        if (place.Layer(kBackdrop) == backdrop) return &place;
    }
    return nullptr;
}

}  // namespace Korvane::Vardelle
